#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zr9 {

// UTF-8 and the UTF-16 of Windows' wide API.

// Bytes that are not UTF-8 become U+FFFD.
std::wstring WideFromUtf8(std::string_view utf8);

// Nothing when the text holds a lone surrogate, which NTFS names may.
std::optional<std::string> Utf8FromWide(std::wstring_view wide);

// A lone surrogate becomes U+FFFD.
std::string Utf8FromWideLossy(std::wstring_view wide);

}  // namespace zr9
