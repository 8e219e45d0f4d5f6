#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/Random.h"

namespace zr9::gamegen {

// Makers of the values of row r, for the columns of MakeTableOf.
using TValueOf = std::function<TBlockValue(std::int32_t row)>;

// The row's id, its number minus 1, as the game's tables keep it in their first column.
TValueOf RowIds();
TValueOf Constant(std::int32_t value);
TValueOf RandomIntegers(TRandom& random, std::int32_t lo, std::int32_t hi);
// Row r holds texts[r - 1]; the list must outlive the maker.
TValueOf TextsOf(const std::vector<std::string>& texts);

}  // namespace zr9::gamegen
