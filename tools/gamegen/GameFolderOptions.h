#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/gamegen/StockLayout.h"

namespace zr9::gamegen {

// One fault planted in an otherwise good game folder, for tests of how the tool meets it.
enum class TBrokenKind {
    None,
    DatabaseCutShort,    // "FrontEnd/zr9.ds" ends inside a block
    DatabaseUnknownTag,  // a value of a late table (48) has a tag that names no kind
    NoDatabase,          // "FrontEnd/zr9.ds" is missing
    SceneryCutShort,     // the first scenery's "EditScenery.sc2" ends inside a field
    SceneryFolderName,   // an extra scenery folder whose name Windows could not hold ('?')
    CarUnknownTag,       // the first car's "EditCar.car" has a value tag that names no kind
    CarNegativeScore,    // the first car has a negative score, in a class with stock cars
    MissionCutShort,     // the first mission file ends inside a field
    CareerUnknownTag,    // the first profile's career has an unknown value tag in table 3
};

struct TGameFolderOptions {
    std::uint64_t Seed = 1;
    std::int32_t ProfileCount = 3;
    std::int32_t CarCount = 6;
    std::int32_t SceneryCount = 4;
    std::int32_t MinTracks = 2;  // per scenery, at most 64
    std::int32_t MaxTracks = 6;
    std::int32_t MissionCount = 4;
    std::int32_t MinRaces = 1;  // per mission, at most 32
    std::int32_t MaxRaces = 4;
    std::int32_t StockCarCount = kDefaultStockCars;
    std::int32_t DatabaseMegabytes = 0;  // 0: the database's natural size
    bool WithScript = true;              // "FrontEnd/Runtime.fxp"
    bool WithSaves = true;               // "ZR9-Saves"
    bool WithSceneries = true;           // "AddOns/Sceneries"
    bool WithCars = true;                // "AddOns/autos"
    bool WithMissions = true;            // "AddOns/Missions"
    TBrokenKind Broken = TBrokenKind::None;
};

// A small, friendly folder: 3 profiles, 6 cars, 4 sceneries of 2 to 6 tracks, 4 missions of
// 1 to 4 races, the menu script.
TGameFolderOptions DemoPreset();
// The catalogue's limits: 32 profiles, 2048 cars, 128 sceneries of 64 tracks, 128 missions
// of 32 races.
TGameFolderOptions LimitsPreset();

// Throws an Error naming what does not fit: track or race counts the records cannot hold,
// negative counts, a fault that needs something the options leave out.
void CheckOptions(const TGameFolderOptions& options);

// The faults by their command-line names ("database-cut-short", ...).
std::string_view BrokenKindName(TBrokenKind kind);
std::optional<TBrokenKind> BrokenKindFromName(std::string_view name);
std::vector<TBrokenKind> AllBrokenKinds();  // without None

}  // namespace zr9::gamegen
