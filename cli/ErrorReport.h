#pragma once

#include <iostream>
#include <string_view>

#include "common/ControlCharacters.h"

namespace zr9::cli {

// Lines on standard error that name the tool and the kind of message, as compilers and git
// write them; file names in them come from anyone, so their control characters are escaped.
inline void PrintError(std::string_view utf8) {
    std::cerr << "zr9man-cli: error: " << EscapeControlCharacters(utf8) << "\n";
}

inline void PrintWarning(std::string_view utf8) {
    std::cerr << "zr9man-cli: warning: " << EscapeControlCharacters(utf8) << "\n";
}

}  // namespace zr9::cli
