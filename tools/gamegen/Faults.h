#pragma once

#include <cstdint>
#include <string>

#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

// Faults planted in otherwise good files, for tests of how the tool meets damaged files.

// The file without its last third (at least one byte less): it ends inside a field.
std::string CutShort(std::string bytes);

// Marks one value of the table (the middle row of its first column, which must have one)
// for UnknownValueTag; the model must then be written as usual.
void MarkValueForUnknownTag(TBlockFile& file, std::int32_t table);
// The written bytes with the marked value's tag byte replaced by one that names no kind.
// The marked value must be there.
std::string UnknownValueTag(std::string bytes);

}  // namespace zr9::gamegen
