#pragma once

#include <cstdint>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/Random.h"

namespace zr9::gamegen {

// Appends columns of made-up values (integers, floats and strings of some tens of bytes)
// to the table until they take about `bytes` bytes in the file. No column gets more rows
// than the format can count.
void GrowTable(TRandom& random, TBlockTable& table, std::uint64_t bytes);

}  // namespace zr9::gamegen
