#pragma once

#include <array>
#include <cstdint>

#include "common/GameFiles.h"
#include "ds/DsModel.h"

namespace zr9 {

// Where the tool finds the game's own content in the front-end database: tables and columns
// numbered from 1 by their position in the file.

// The database as the game names it, for messages about it.

inline constexpr std::int32_t kTextTable = 1;
inline constexpr std::int32_t kTextColumn = 3;  // text N stands in row N + 1

// The game's own rows of a table: the merges keep them and rebuild the add-on rows behind
// them at every merge; the first of them may be no record (row 1 of the scenery, mission and
// car tables). The id of a row is its number minus 1. The merges, the career update, the
// lists and the info panes all read these.
struct TStockRows {
    std::int32_t KeptRows = 0;
    std::int32_t FirstRecordRow = 1;
    // The row of stock record n, from 1.
    constexpr std::int32_t RecordRow(std::int32_t n) const { return FirstRecordRow + n - 1; }
    // The stock record a row holds.
    constexpr std::int32_t RecordOfRow(std::int64_t row) const {
        return static_cast<std::int32_t>(row) - FirstRecordRow + 1;
    }
    constexpr std::int32_t Records() const { return KeptRows - FirstRecordRow + 1; }
    // The row of add-on n, from 1: the first add-on row is KeptRows + 1.
    constexpr std::int32_t AddonRow(std::int32_t n) const { return KeptRows + n; }
};
constexpr std::int32_t IdOfRow(std::int32_t row) {
    return row - 1;
}

inline constexpr TStockRows kStockTracks{184, 1};
inline constexpr TStockRows kStockSceneries{7, 2};  // the six stock sceneries
inline constexpr TStockRows kStockMissions{74, 2};
inline constexpr TStockRows kStockRaces{128, 1};
// The stock cars: rows 2 to the count of the model column (row 1 is no car); none is added.
inline constexpr TStockRows kStockCars{0, 2};

inline constexpr std::int32_t kStockTrackRows = kStockTracks.KeptRows;
inline constexpr std::int32_t kStockSceneryRows = kStockSceneries.KeptRows;
inline constexpr std::int32_t kStockMissionRows = kStockMissions.KeptRows;
inline constexpr std::int32_t kStockRaceRows = kStockRaces.KeptRows;
static_assert(kStockSceneries.Records() == 6 && kStockMissions.Records() == 73);

// Tracks: a track row as the scenery merge fills it.
inline constexpr std::int32_t kTrackTable = 14;
inline constexpr std::int32_t kTrackIdColumn = 1;
inline constexpr std::int32_t kTrackSceneryColumn = 2;  // the id of the scenery's row
inline constexpr std::int32_t kTrackNumberColumn = 3;   // the track's own id in its scenery
inline constexpr std::int32_t kTrackNameColumn = 4;
inline constexpr std::int32_t kTrackCheckpointColumn = 5;
inline constexpr std::array<std::int32_t, 5> kTrackZeroColumns{6, 8, 11, 17, 24};
inline constexpr std::int32_t kTrackEmptyTextColumn = 7;
inline constexpr std::int32_t kTrackLengthColumn = 9;
inline constexpr std::int32_t kTrackDirectionColumn = 10;
inline constexpr std::int32_t kTrackWaypointColumn = 12;
inline constexpr std::int32_t kTrackObjectColumn = 13;  // the menu script's track map object
// Filled for some stock tracks only; add-on tracks get no rows in them.
inline constexpr std::array<std::int32_t, 2> kTrackStockOnlyColumns{14, 15};
inline constexpr std::int32_t kTrackTypeColumn = 16;
inline constexpr std::int32_t kTrackFirstPlaceholderColumn = 18;
inline constexpr std::int32_t kTrackLastPlaceholderColumn = 23;
inline constexpr std::int32_t kTrackSectionsColumn = 25;
inline constexpr std::int32_t kTrackSecondIdColumn = 26;  // the last one the merge fills

// Sceneries: a scenery row as the scenery merge fills it.
inline constexpr std::int32_t kSceneryTable = 16;
inline constexpr std::int32_t kSceneryIdColumn = 1;
inline constexpr std::int32_t kSceneryEngineColumn = 2;
inline constexpr std::int32_t kSceneryBackgroundColumn = 3;  // a menu script object
inline constexpr std::int32_t kSceneryZeroColumn = 4;
inline constexpr std::int32_t kSceneryNameColumn = 5;  // a text reference in stock rows
inline constexpr std::int32_t kSceneryFlagColumn = 7;  // a menu script object
inline constexpr std::int32_t kSceneryFreeRideColumn = 8;
// Add-on rows repeat the value of the row before; a row already held keeps its value.
inline constexpr std::array<std::int32_t, 2> kSceneryRepeatedColumns{6, 9};
inline constexpr std::int32_t kSceneryLastFilledColumn = 9;

// Missions: a mission row as the mission merge fills it.
inline constexpr std::int32_t kMissionTable = 19;
inline constexpr std::int32_t kMissionIdColumn = 1;
inline constexpr std::int32_t kMissionEventColumn = 2;
inline constexpr std::int32_t kMissionScoreToOpenColumn = 3;
inline constexpr std::array<std::int32_t, 4> kMissionZeroColumns{4, 5, 9, 16};
inline constexpr std::int32_t kMissionRaceCountColumn = 6;
inline constexpr std::int32_t kMissionNameColumn = 7;  // a text reference in stock rows
inline constexpr std::int32_t kMissionResultTypeColumn = 8;
inline constexpr std::int32_t kMissionFirstTextColumn = 10;  // four texts, 10 to 13
inline constexpr std::int32_t kMissionActiveColumn = 14;
inline constexpr std::int32_t kMissionClassColumn = 15;
inline constexpr std::int32_t kMissionAwardCashColumn = 17;
inline constexpr std::int32_t kMissionValue18Column = 18;  // the last one the merge fills

// Stock cars: rows 2 onwards (row 1 is not a car).
inline constexpr std::int32_t kCarTable = 24;
inline constexpr std::int32_t kStockCarModelColumn = 3;
inline constexpr std::int32_t kStockCarScoreColumn = 4;
inline constexpr std::int32_t kStockCarMenuClassColumn = 7;
inline constexpr std::int32_t kStockCarBrandColumn = 44;
inline constexpr std::int32_t kStockCarFolderColumn = 2;  // a row of the folder table, less one

// The stock cars' folder names.
inline constexpr std::int32_t kCarFolderTable = 30;
inline constexpr std::int32_t kCarFolderNameColumn = 2;

// Races: a race row as the mission merge fills it.
inline constexpr std::int32_t kRaceTable = 49;
inline constexpr std::int32_t kRaceIdColumn = 1;
inline constexpr std::int32_t kRaceText1Column = 2;
inline constexpr std::int32_t kRaceFirstNumberColumn = 3;  // the first of NumbersA
inline constexpr std::array<std::int32_t, 4> kRaceZeroColumns{4, 5, 6, 19};
inline constexpr std::int32_t kRaceNumbersAColumn = 7;  // the other eleven of NumbersA
inline constexpr std::int32_t kRaceText2Column = 18;
inline constexpr std::int32_t kRaceNumbersBColumn = 20;  // eleven, 20 to 30
inline constexpr std::int32_t kRaceMissionColumn = 31;   // the id of the mission's row
inline constexpr std::int32_t kRaceNumberColumn = 32;    // from 1 within its mission
inline constexpr std::int32_t kRaceNumbersCColumn = 33;  // nine, 33 to 41
// Every merge gives all their rows the kind of row 1.
inline constexpr std::int32_t kRaceText3Column = 42;
inline constexpr std::int32_t kRaceText4Column = 43;
inline constexpr std::int32_t kRaceLastNumberColumn = 44;  // the last one the merge fills

// Whether the tool can use the database: every column it reads is in the file and was read in
// full. Fails with "Range check error" naming the first that is not, why, and the file. A
// database damaged after them is left to the caller, which may go on with it.
void CheckDatabaseLayout(const TDsDatabase& db);

}  // namespace zr9
