#pragma once

#include <string>
#include <string_view>

namespace zr9 {

// A UTF-8 text as a terminal may show it: control characters written out as escapes ("\n",
// "\t", "\x1b", "\u009b"), and bytes that are not UTF-8 as "\xff". Add-on names and texts come
// from anyone; shown raw, a line break forges a line of the list and an escape sequence
// recolours the terminal. Everything else, backslashes included, stays as it is.
std::string EscapeControlCharacters(std::string_view utf8);

}  // namespace zr9
