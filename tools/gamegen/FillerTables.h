#pragma once

#include <cstdint>
#include <string>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/Random.h"

namespace zr9::gamegen {

// Made-up columns and tables for the parts of a block file that the tool does not read, so
// that files look like the game's: integers (-1 and 0 among them), floats (1.0 and -2.5
// among them), strings (the empty one among them, some with Windows-1252 letters), columns
// of one kind and of mixed kinds, labels and empty labels. Nothing here holds a 0 byte inside
// a string, a negative zero or a NaN, so every file round-trips byte for byte.

// Value r of a made-up column of the given shape; shapes are numbered from 0.
TBlockValue FillerValue(TRandom& random, std::int32_t shape);
inline constexpr std::int32_t kFillerShapes = 5;

TBlockColumn FillerColumn(TRandom& random, std::int32_t id, std::int32_t rows);

// `columns` columns of `rows` rows each; with `conditions` and at least one column, a
// conditions block that holds an empty condition as well.
TBlockTable FillerTable(TRandom& random, std::int32_t id, std::string label, std::int32_t columns,
                        std::int32_t rows, bool conditions);

// Gives the column the unit strings an editor leaves in it.
void DecorateColumn(TRandom& random, TBlockColumn& column);

}  // namespace zr9::gamegen
