#include "platform/WideText.h"

#include <windows.h>

namespace zr9 {

namespace {

std::optional<std::string> ToUtf8(std::wstring_view wide, DWORD flags) {
    if (wide.empty()) {
        return std::string();
    }
    const int size = ::WideCharToMultiByte(
        CP_UTF8, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return std::nullopt;
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, flags, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                          size, nullptr, nullptr);
    return utf8;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view utf8) {
    if (utf8.empty()) {
        return std::wstring();
    }
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

std::optional<std::string> Utf8FromWide(std::wstring_view wide) {
    return ToUtf8(wide, WC_ERR_INVALID_CHARS);
}

std::string Utf8FromWideLossy(std::wstring_view wide) {
    return ToUtf8(wide, 0).value_or(std::string());
}

}  // namespace zr9
