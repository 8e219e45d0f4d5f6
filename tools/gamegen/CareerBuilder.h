#pragma once

#include <cstdint>
#include <string>

#include "ds/DsModel.h"
#include "tools/gamegen/StockLayout.h"

namespace zr9::gamegen {

struct TCareerOptions {
    std::uint64_t Seed = 1;
    std::string PlayerName = "Mika";
    // One bought flag per stock car in table 13; as many as the database's car table has.
    std::int32_t StockCarCount = kDefaultStockCars;
};

// A career in the game's layout: 20 tables of at most 36 columns. Table 8 has a row per
// stock track (bought flag, three numbers, six result texts), table 9 the first track row of
// each stock scenery, table 10 a row per stock mission, table 13 a bought flag per stock car,
// table 17 a row per stock race; the rest is made up. Fits the career room (25 tables, 36
// columns) and round-trips byte for byte.
TCareer MakeCareer(const TCareerOptions& options);

inline constexpr std::int32_t kCareerTableCount = 20;

}  // namespace zr9::gamegen
