#pragma once

#include <cstdint>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/StockLayout.h"

namespace zr9::gamegen {

struct TStockDatabaseOptions {
    std::uint64_t Seed = 1;
    // Rows 2 and onwards of the car table; row 1 is no car.
    std::int32_t StockCarCount = kDefaultStockCars;
    // Grows the file to about this many megabytes with one large table of made-up values;
    // the tables the tool uses keep their shape. 0 leaves the file at its natural size (a few
    // hundred kilobytes).
    std::int32_t Megabytes = 0;
};

// A made-up front-end database in the game's shape: 52 tables, among them the texts (1),
// tracks (14), sceneries (16), missions (19), cars (24), car folders (30) and races (49);
// the others hold made-up values of every kind, labels (some empty), conditions (one empty),
// a table without columns and columns without rows. Writing it and reading it back gives
// the same bytes.
TBlockFile MakeStockDatabase(const TStockDatabaseOptions& options);

// A late table of the database, holding made-up values only.
inline constexpr std::int32_t kLateFillerTable = 48;

}  // namespace zr9::gamegen
