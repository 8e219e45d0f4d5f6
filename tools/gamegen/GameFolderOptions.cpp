#include "tools/gamegen/GameFolderOptions.h"

#include <array>
#include <string>

#include "common/Error.h"
#include "tools/gamegen/AddonRecords.h"

namespace zr9::gamegen {

namespace {

struct TBrokenKindName {
    TBrokenKind Kind;
    std::string_view Name;
};
constexpr std::array<TBrokenKindName, 10> kBrokenKindNames{{
    {TBrokenKind::None, "none"},
    {TBrokenKind::DatabaseCutShort, "database-cut-short"},
    {TBrokenKind::DatabaseUnknownTag, "database-unknown-tag"},
    {TBrokenKind::NoDatabase, "no-database"},
    {TBrokenKind::SceneryCutShort, "scenery-cut-short"},
    {TBrokenKind::SceneryFolderName, "scenery-folder-name"},
    {TBrokenKind::CarUnknownTag, "car-unknown-tag"},
    {TBrokenKind::CarNegativeScore, "car-negative-score"},
    {TBrokenKind::MissionCutShort, "mission-cut-short"},
    {TBrokenKind::CareerUnknownTag, "career-unknown-tag"},
}};

Error InvalidOptions(const std::string& detail) {
    return Error("Invalid game folder options").WithDetail(detail);
}

void CheckRange(std::int32_t lo, std::int32_t hi, std::int32_t most, const char* what) {
    if (lo < 0 || hi < lo || hi > most) {
        throw InvalidOptions(std::string(what) + " per item must lie in 0 to " +
                             std::to_string(most) + ", smallest first");
    }
}

// What a fault needs in the folder to have something to break.
bool HasRoomFor(const TGameFolderOptions& o) {
    switch (o.Broken) {
        case TBrokenKind::SceneryCutShort:
            return o.WithSceneries && o.SceneryCount > 0;
        case TBrokenKind::SceneryFolderName:
            return o.WithSceneries;
        case TBrokenKind::CarUnknownTag:
        case TBrokenKind::CarNegativeScore:
            return o.WithCars && o.CarCount > 0;
        case TBrokenKind::MissionCutShort:
            return o.WithMissions && o.MissionCount > 0;
        case TBrokenKind::CareerUnknownTag:
            return o.WithSaves && o.ProfileCount > 0;
        default:
            return true;
    }
}

}  // namespace

TGameFolderOptions DemoPreset() {
    return TGameFolderOptions{};
}

TGameFolderOptions LimitsPreset() {
    TGameFolderOptions o;
    o.ProfileCount = 32;
    o.CarCount = 2048;
    o.SceneryCount = kMostSceneries;
    o.MinTracks = o.MaxTracks = kMostTracksPerScenery;
    o.MissionCount = kMostMissions;
    o.MinRaces = o.MaxRaces = kMostRacesPerMission;
    return o;
}

void CheckOptions(const TGameFolderOptions& o) {
    if (o.ProfileCount < 0 || o.CarCount < 0 || o.SceneryCount < 0 || o.MissionCount < 0 ||
        o.DatabaseMegabytes < 0) {
        throw InvalidOptions("counts and sizes cannot be negative");
    }
    if (o.StockCarCount < 1 || o.StockCarCount > 65534) {
        throw InvalidOptions("stock cars must lie in 1 to 65534");
    }
    CheckRange(o.MinTracks, o.MaxTracks, kMostTracksPerScenery, "tracks");
    CheckRange(o.MinRaces, o.MaxRaces, kMostRacesPerMission, "races");
    if (!HasRoomFor(o)) {
        throw InvalidOptions("the fault " + std::string(BrokenKindName(o.Broken)) +
                             " needs an item of its kind in the folder");
    }
}

std::string_view BrokenKindName(TBrokenKind kind) {
    for (const TBrokenKindName& entry : kBrokenKindNames) {
        if (entry.Kind == kind) {
            return entry.Name;
        }
    }
    return "?";
}

std::optional<TBrokenKind> BrokenKindFromName(std::string_view name) {
    for (const TBrokenKindName& entry : kBrokenKindNames) {
        if (entry.Name == name) {
            return entry.Kind;
        }
    }
    return std::nullopt;
}

std::vector<TBrokenKind> AllBrokenKinds() {
    std::vector<TBrokenKind> kinds;
    for (const TBrokenKindName& entry : kBrokenKindNames) {
        if (entry.Kind != TBrokenKind::None) {
            kinds.push_back(entry.Kind);
        }
    }
    return kinds;
}

}  // namespace zr9::gamegen
