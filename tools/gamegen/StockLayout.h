#pragma once

#include <cstdint>

namespace zr9::gamegen {

// Where the game's own content stands in the front-end database, and how much of it there
// is. Careers keep rows parallel to some of these tables, so both builders share them.

inline constexpr std::int32_t kStockTableCount = 52;

// The tables by their position in the file, from 1.
inline constexpr std::int32_t kTextTable = 1;  // text N in column 3, row N + 1
inline constexpr std::int32_t kTrackTable = 14;
inline constexpr std::int32_t kSceneryTable = 16;
inline constexpr std::int32_t kMissionTable = 19;
inline constexpr std::int32_t kCarTable = 24;
inline constexpr std::int32_t kCarFolderTable = 30;
inline constexpr std::int32_t kRaceTable = 49;

// The game's own rows; add-ons follow them.
inline constexpr std::int32_t kStockTrackRows = 184;
inline constexpr std::int32_t kStockSceneryRows = 7;  // row 1 and the six stock sceneries
inline constexpr std::int32_t kStockMissionRows = 74;
inline constexpr std::int32_t kStockRaceRows = 128;
inline constexpr std::int32_t kStockSceneries = kStockSceneryRows - 1;
inline constexpr std::int32_t kDefaultStockCars = 52;
// The brand of the car in a row of the car table.
inline constexpr std::int32_t kStockCarBrandColumn = 44;

// The stock tracks of one scenery stand in consecutive rows of the track table, sceneries
// in order: the scenery (1 to 6) of track row r (1 to 184), and the first row of scenery s.
std::int32_t StockSceneryOfTrackRow(std::int32_t row);
std::int32_t FirstTrackRowOfStockScenery(std::int32_t scenery);

}  // namespace zr9::gamegen
