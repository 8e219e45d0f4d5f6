#pragma once

#include <cstdint>

#include "ds/DatabaseLayout.h"

namespace zr9::gamegen {

// Where the game's own content stands in the front-end database, and how much of it there
// is. Careers keep rows parallel to some of these tables, so both builders share them.

inline constexpr std::int32_t kStockTableCount = 52;
// The tables the tool reads (kTextTable, kCarTable, kCarFolderTable ...) stand where it
// looks for them.

// The stock row counts (kStockTrackRows ...) are the tool's own too.
inline constexpr std::int32_t kStockSceneries = kStockSceneryRows - 1;
inline constexpr std::int32_t kDefaultStockCars = 52;

// The stock tracks of one scenery stand in consecutive rows of the track table, sceneries
// in order: the scenery (1 to 6) of track row r (1 to 184), and the first row of scenery s.
std::int32_t StockSceneryOfTrackRow(std::int32_t row);
std::int32_t FirstTrackRowOfStockScenery(std::int32_t scenery);

}  // namespace zr9::gamegen
