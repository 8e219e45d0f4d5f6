#pragma once

#include <string_view>

namespace zr9 {

// The tool's version, in one place: the text the windows show it in, which the packages' version
// is read from too (cmake/Release.cmake), and the number `--version` prints.
inline constexpr char kVersionText[] = "Version 0.3i (20 Dec 2008)";

// "0.3i": the word after "Version ".
inline constexpr std::string_view kVersion = [] {
    constexpr std::string_view text = kVersionText;
    constexpr std::string_view word = "Version ";
    static_assert(text.starts_with(word));
    const std::string_view rest = text.substr(word.size());
    return rest.substr(0, rest.find(' '));
}();

}  // namespace zr9
