#pragma once

#include <string_view>

namespace zr9 {

// The order of a sorted drop-down list: alphabetical without regard to letter case, byte by
// byte after folding the letters of Windows-1252 to lower case; the marker at the start of a
// line takes part like any other character.
bool SortsBefore(std::string_view a, std::string_view b);

}  // namespace zr9
