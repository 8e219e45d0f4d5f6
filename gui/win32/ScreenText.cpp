#include "gui/win32/ScreenText.h"

#include "common/ControlCharacters.h"
#include "platform/Cp1252.h"
#include "platform/WideText.h"

namespace zr9::win32 {

std::wstring ToScreen(std::string_view cp1252) {
    return WideFromUtf8(Cp1252ToUtf8(cp1252));
}

std::wstring MessageToScreen(std::string_view cp1252) {
    return Utf8MessageToScreen(Cp1252ToUtf8(cp1252));
}

std::wstring Utf8MessageToScreen(std::string_view utf8) {
    return WideFromUtf8(EscapeControlCharacters(utf8));
}

std::wstring LinesToScreen(std::string_view cp1252) {
    std::wstring lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = cp1252.find('\n', from);
        lines += MessageToScreen(cp1252.substr(from, end - from));
        if (end == std::string_view::npos) {
            return lines;
        }
        lines += L'\n';
        from = end + 1;
    }
}

}  // namespace zr9::win32
