#pragma once

#include <cstdint>

namespace zr9 {

// Where the tool finds the game's own content in the front-end database: tables and columns
// numbered from 1 by their position in the file.

inline constexpr std::int32_t kTextTable = 1;
inline constexpr std::int32_t kTextColumn = 3;  // text N stands in row N + 1

inline constexpr std::int32_t kTrackTable = 14;

inline constexpr std::int32_t kSceneryTable = 16;
inline constexpr std::int32_t kSceneryNameColumn = 5;  // a text reference

inline constexpr std::int32_t kMissionTable = 19;
inline constexpr std::int32_t kMissionNameColumn = 7;  // a text reference
inline constexpr std::int32_t kMissionClassColumn = 15;

// Stock cars: rows 2 onwards (row 1 is not a car).
inline constexpr std::int32_t kCarTable = 24;
inline constexpr std::int32_t kStockCarModelColumn = 3;
inline constexpr std::int32_t kStockCarScoreColumn = 4;
inline constexpr std::int32_t kStockCarMenuClassColumn = 7;
inline constexpr std::int32_t kStockCarBrandColumn = 44;

inline constexpr std::int32_t kRaceTable = 49;

}  // namespace zr9
