#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ds/DatabaseLayout.h"
#include "ds/DsModel.h"

namespace zr9 {

// A career table that the update sets: which table, how many of its first columns, and how
// many rows it keeps from the file (the game's own) before the rows of the add-ons.
struct TCareerTableLayout {
    std::int32_t Table = 0;
    std::int32_t Columns = 0;
    std::int32_t KeptRows = 0;
};

// Tables and columns are numbered from 1 by position; the career's own labels are not looked
// at. The track, mission and race rows follow the database's tracks, missions and races; the
// scenery rows the database's stock sceneries, without its row that is no scenery.
inline constexpr TCareerTableLayout kCareerTracks{8, 10, kStockTrackRows};
inline constexpr TCareerTableLayout kCareerSceneries{9, 1, kStockSceneries.Records()};
inline constexpr TCareerTableLayout kCareerMissions{10, 4, kStockMissionRows};
inline constexpr TCareerTableLayout kCareerCars{13, 1, 0};  // every row is kept
inline constexpr TCareerTableLayout kCareerRaces{17, 3, kStockRaceRows};
// Column 1 of the track and car tables: integer 1 when the player owns it.
inline constexpr std::int32_t kCareerBoughtColumn = 1;

// Why the update cannot be given to the career, in a few words: it was read only in part, or
// it falls short of the game's layout (too few tables, columns or kept rows). Nothing when
// it can.
std::optional<std::string> CareerShortfall(const TCareer& career);

}  // namespace zr9
