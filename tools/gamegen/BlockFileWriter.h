#pragma once

#include <cstddef>
#include <string>

#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

inline constexpr std::size_t kBlockHeaderSize = 33;

// The bytes of the file in the block format, written field by field as the format states
// it: the header with the table count in byte 8; per table "NDTB", "VAEn" and the column
// count, "VAId" and the id, "VAiC" and its byte, "VALb" and the label, and a "Cond" block
// when it has conditions; per column "NDCO", "VAEn" and the value count, "VAId", "VALb",
// "VAiU" and its byte, the four unit strings; then the column's values, each a tag byte (1,
// 2 or 16) and its payload. Counts, ids and lengths take 4 bytes; a string that is not empty
// is followed by a 0 byte, and so is every condition. "Range check error" for what the
// format cannot count: more than 255 tables or conditions, a label or unit string of 256
// bytes or more, more than 65535 columns or values, conditions in a table without columns.
std::string BlockFileBytes(const TBlockFile& file);

}  // namespace zr9::gamegen
