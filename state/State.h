#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/OneBased.h"
#include "ds/DsModel.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "state/CarRecords.h"
#include "state/MissionRecords.h"
#include "state/ProfileRecords.h"
#include "state/SceneryRecords.h"

namespace zr9 {

// The value a chosen profile's, add-on scenery's or add-on mission's Selected flag holds.
inline constexpr std::int32_t kSelectedFlag = -1;

// The boxes beside the lists: the menu script's three options, which the settings file keeps,
// and the career cheat, checked at every start.
struct TOptions {
    bool SceneryBG = true;         // "Scenery images in menu"
    bool WriteKM = false;          // "Show mileage in menu"
    bool AdvancedStats = false;    // "Show advanced stats"
    bool BuyAllCarsTracks = true;  // "Buy all cars and tracks"
    bool operator==(const TOptions&) const = default;
};

// A scenery or a car of the game's own (its number among the stock ones) or an add-on (its
// number in Sceneries or Cars).
struct TItemRef {
    bool Addon = false;
    std::int32_t Number = 0;
    bool operator==(const TItemRef&) const = default;
};

// A stock mission, in the order of the mission table; the missions of one class are grouped
// under the first of them.
struct TStockMission {
    std::string Name;
    std::int32_t Head = 0;  // the number (from 1) of its class's first mission; 0: it is that one
};

// Everything the tool knows while it runs: the game folder, the database, the careers and
// the catalogue, filled at start-up, and the player's choices: the Selected flags of the
// profiles, add-on sceneries and add-on missions, and the options. The windows only show it.
// Procedures take it by reference, so every test starts from a fresh state.
struct TState {
    std::string GameFolder;  // native, ending in one separator
    // The folder listings that the operation reading the game folder now lends to the lookups
    // under it (LentFolderListings); none outside such a reading.
    FolderListings* Listings = nullptr;
    // Set when the start-up ran to its end and nothing asked the tool to close: only then may
    // the settings and the game's files be written.
    bool StartupCompleted = false;
    // A malformed car file asked the tool to close once the start-up is over.
    bool CloseRequested = false;
    TDsDatabase Database;

    OneBased<TProfile> Profiles{kMaxProfiles};
    std::int32_t ProfileCount = 0;
    OneBased<TCareer> Careers{kMaxProfiles};
    // The career files as they were when Careers were read from them: a save reads a career
    // again when the game has written it since.
    OneBased<TFileStamp> CareerStamps{kMaxProfiles};

    OneBased<TCar> Cars{kMaxCars};
    std::int32_t CarCount = 0;
    // Every car, stock and add-on, in the order of the drop-down car list; empty when the
    // game has no add-on car folder.
    std::vector<TItemRef> CarList;
    // The car menu in the game's order, group by group, each group after an empty entry.
    std::vector<std::optional<TItemRef>> CarMenu;
    // Whether the car scan made the two lists: not when the game has no add-on car folder.
    bool CarListsMade = false;

    OneBased<TScenery> Sceneries{kMaxSceneries};
    std::int32_t SceneryCount = 0;

    OneBased<TMission> Missions{kMaxMissions};
    std::int32_t MissionCount = 0;
    // The file of each add-on scenery and mission as the scans read it: a save stops when a
    // selected one changed or went since.
    OneBased<TFileStamp> SceneryStamps{kMaxSceneries};
    OneBased<TFileStamp> MissionStamps{kMaxMissions};
    std::vector<TStockMission> StockMissions;

    TOptions Options;
};

}  // namespace zr9
