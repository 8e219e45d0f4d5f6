#pragma once

#include <cstdint>
#include <string>

#include "tools/gamegen/BlockFileBuilder.h"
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
TBlockFile MakeCareer(const TCareerOptions& options);

inline constexpr std::int32_t kCareerTableCount = 20;

// The tables of a career that keep rows parallel to the database's, by position.
inline constexpr std::int32_t kCareerTrackTable = 8;
inline constexpr std::int32_t kCareerSceneryTable = 9;
inline constexpr std::int32_t kCareerMissionTable = 10;
inline constexpr std::int32_t kCareerCarTable = 13;
inline constexpr std::int32_t kCareerRaceTable = 17;

}  // namespace zr9::gamegen
