#pragma once

#include <iostream>
#include <string_view>

#include "common/ControlCharacters.h"

namespace zr9::cli {

// A line on standard error that names the tool; file names in it come from anyone, so their
// control characters are escaped.
inline void PrintError(std::string_view utf8) {
    std::cerr << "zr9man-cli: " << EscapeControlCharacters(utf8) << "\n";
}

}  // namespace zr9::cli
