#pragma once

#include <cstdint>
#include <string>

namespace zr9 {

// The number in decimal, with zeros in front up to `width` characters (in front of a minus
// sign too); a number that does not fit is shown as `width` asterisks. Object and image
// names of the menu take their two-digit numbers from it.
std::string ZeroPadNumber(std::int64_t number, int width);

}  // namespace zr9
