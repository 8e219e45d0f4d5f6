#include "tools/gamegen/GameFolderContent.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "tools/gamegen/AddonMakers.h"
#include "tools/gamegen/GameFolderLayout.h"
#include "tools/gamegen/InventedNames.h"
#include "tools/gamegen/StockCars.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

// The game's file system ignores letter case, and players' files show it.
constexpr std::array kCareerFiles{"career.zrc"sv, "CAREER.ZRC"sv, "Career.zrc"sv};
constexpr std::array kMissionExtensions{".MIS"sv, ".mis"sv, ".MIS"sv, ".Mis"sv};
// The negative score of the CarNegativeScore fault, in a class that stock cars share.
constexpr std::int32_t kNegativeScore = -15;

// The index of the first of `count` names, placed by the seed among the `plain` names that
// carry no number (from `lowest` on), so that small folders show no numbered names.
std::int32_t FirstName(TRandom& random, std::int32_t lowest, std::int32_t plain,
                       std::int32_t count) {
    return lowest + random.Between(0, std::max(0, plain - lowest - count));
}

std::string Underscored(std::string text) {
    for (char& c : text) {
        c = c == ' ' ? '_' : c;
    }
    return text;
}

std::vector<TGeneratedProfile> MakeProfiles(TRandom random, const TGameFolderOptions& o) {
    std::vector<TGeneratedProfile> profiles;
    const std::int32_t first = FirstName(random, 0, PlainProfileNames(), o.ProfileCount);
    for (std::int32_t i = 0; i < o.ProfileCount; ++i) {
        TGeneratedProfile profile;
        profile.Name = ProfileName(first + i);
        profile.CareerFile =
            std::string(kCareerFiles[static_cast<std::size_t>(i) % kCareerFiles.size()]);
        profile.Career = {o.Seed ^ SeedOf(profile.Name), profile.Name, o.StockCarCount};
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

std::vector<TAddonScenery> MakeSceneries(TRandom random, const TGameFolderOptions& o) {
    std::vector<TAddonScenery> sceneries;
    const std::int32_t first = FirstName(random, 0, PlainSceneryNames(), o.SceneryCount);
    for (std::int32_t i = 0; i < o.SceneryCount; ++i) {
        sceneries.push_back(
            MakeScenery(random, first + i, random.Between(o.MinTracks, o.MaxTracks)));
    }
    return sceneries;
}

std::vector<TGeneratedCar> MakeCars(TRandom random, const TGameFolderOptions& o) {
    std::vector<TGeneratedCar> cars;
    // Past the stock cars' names, so that no add-on repeats a stock car.
    const std::int32_t first = FirstName(random, o.StockCarCount, PlainCarNames(), o.CarCount);
    for (std::int32_t i = 0; i < o.CarCount; ++i) {
        TGeneratedCar car;
        car.Content = MakeCarContent(random, first + i);
        const std::string brand = CarBrand(first + i);
        car.Folder = brand + ' ' + car.Content.Model;
        if (i % 2 == 1) {
            car.Folder = Underscored(car.Folder);
        }
        cars.push_back(std::move(car));
    }
    return cars;
}

std::vector<TGeneratedMission> MakeMissions(TRandom random, const TGameFolderOptions& o) {
    std::vector<TGeneratedMission> missions;
    const std::int32_t first = FirstName(random, 0, PlainMissionNames(), o.MissionCount);
    for (std::int32_t i = 0; i < o.MissionCount; ++i) {
        TGeneratedMission mission;
        mission.Version = static_cast<std::uint8_t>(i % 3 + 1);
        mission.Record =
            MakeMission(random, first + i, random.Between(o.MinRaces, o.MaxRaces), mission.Version);
        const std::string stem =
            i % 2 == 0 ? Underscored(mission.Record.Name) : mission.Record.Name;
        mission.Record.FileName =
            stem + std::string(
                       kMissionExtensions[static_cast<std::size_t>(i) % kMissionExtensions.size()]);
        missions.push_back(std::move(mission));
    }
    return missions;
}

std::filesystem::path Under(std::string_view folder, std::string_view cp1252,
                            std::string_view file = {}) {
    std::filesystem::path path = PathFromUtf8(folder) / DiskName(cp1252);
    return file.empty() ? path : path / file;
}

// Plants the fault into the content where it lives there, and names where it is.
void PlantFault(TGameFolderContent& content, TBrokenKind kind) {
    switch (kind) {
        case TBrokenKind::None:
            return;
        case TBrokenKind::DatabaseCutShort:
        case TBrokenKind::DatabaseUnknownTag:
        case TBrokenKind::NoDatabase:
            content.BrokenPath = kDatabaseFile;
            return;
        case TBrokenKind::SceneryCutShort:
            content.BrokenPath =
                Under(kSceneriesFolder, content.Sceneries.front().Folder, kSceneryFile);
            return;
        case TBrokenKind::SceneryFolderName:
            content.BrokenPath = Under(kSceneriesFolder, kUnholdableSceneryFolder);
            return;
        case TBrokenKind::CarNegativeScore:
            content.Cars.front().Content.Score = kNegativeScore;
            content.Cars.front().Content.MenuClass = kClassOfFirstStockCar;
            [[fallthrough]];
        case TBrokenKind::CarUnknownTag:
            content.BrokenPath = Under(kCarsFolder, content.Cars.front().Folder, kCarFile);
            return;
        case TBrokenKind::MissionCutShort:
            content.BrokenPath = Under(kMissionsFolder, content.Missions.front().Record.FileName);
            return;
        case TBrokenKind::CareerUnknownTag:
            content.BrokenPath = Under(kSavesFolder, content.Profiles.front().Name,
                                       content.Profiles.front().CareerFile);
            return;
    }
}

}  // namespace

std::filesystem::path DiskName(std::string_view cp1252) {
    return PathFromUtf8(Cp1252ToUtf8(cp1252));
}

TGameFolderContent MakeGameFolderContent(const TGameFolderOptions& options) {
    const TRandom random(options.Seed);
    TGameFolderContent content;
    content.Database = {options.Seed, options.StockCarCount, options.DatabaseMegabytes};
    if (options.WithSaves) {
        content.Profiles = MakeProfiles(random.Fork("profiles"), options);
    }
    if (options.WithSceneries) {
        content.Sceneries = MakeSceneries(random.Fork("sceneries"), options);
    }
    if (options.WithCars) {
        content.Cars = MakeCars(random.Fork("cars"), options);
    }
    if (options.WithMissions) {
        content.Missions = MakeMissions(random.Fork("missions"), options);
    }
    PlantFault(content, options.Broken);
    return content;
}

}  // namespace zr9::gamegen
