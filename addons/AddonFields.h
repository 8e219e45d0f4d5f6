#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ds/ByteCursor.h"

namespace zr9 {

// The two kinds of field of the scenery and mission files.

// A 16-bit number that fills a byte-sized field keeps its low 8 bits: 300 reads as 44.
std::uint8_t ReadLowByte(ByteReader& in);

// The most bytes a text can take: its length, 65535 bytes and a terminator.
inline constexpr std::size_t kLongestAddonText = 2 + 0xFFFF + 1;

// A text: a 16-bit length L, then, unless L is 0, L bytes and a terminator. The text ends at
// the first 0 byte; when there is none at all, it is the L announced bytes.
std::string ReadAddonText(ByteReader& in);

}  // namespace zr9
