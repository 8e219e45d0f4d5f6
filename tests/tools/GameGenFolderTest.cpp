#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "addons/CarFile.h"
#include "ds/BlockFile.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/GeneratedFiles.h"
#include "tools/gamegen/AddonFileWriters.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/GameFolderLayout.h"
#include "tools/gamegen/RuntimeScript.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::gamegen {
namespace {

namespace fs = std::filesystem;
using test::ReadBack;
using test::ReadBlockAt;
using zr9::test::ReadBytes;
using zr9::test::TempFolder;

fs::path Under(std::string_view folder, const std::string& cp1252, std::string_view file) {
    return fs::path(folder) / DiskName(cp1252) / file;
}

// Whether some of the Windows-1252 names hold a letter beyond ASCII.
bool AnyBeyondAscii(const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
    });
}

TEST(GameGenFolder, DemoFolderHoldsTheFilesItsContentDescribes) {
    TempFolder game;
    const TGameFolderOptions options = DemoPreset();
    GenerateGameFolder(game.Path(), options);
    const TGameFolderContent content = MakeGameFolderContent(options);

    const std::string database = ReadBytes(game / kDatabaseFile);
    EXPECT_EQ(database, BlockFileBytes(MakeStockDatabase(content.Database)));
    EXPECT_EQ(ReadBytes(game / kScriptFile), MakeRuntimeScript());

    ASSERT_EQ(content.Profiles.size(), 3u);
    std::set<std::string> careerFileNames;
    for (const TGeneratedProfile& profile : content.Profiles) {
        const fs::path career = game.Path() / Under(kSavesFolder, profile.Name, profile.CareerFile);
        EXPECT_EQ(ReadBytes(career), BlockFileBytes(MakeCareer(profile.Career))) << career;
        careerFileNames.insert(profile.CareerFile);
    }
    EXPECT_EQ(careerFileNames.size(), 3u) << "letter cases of the career file";

    ASSERT_EQ(content.Sceneries.size(), 4u);
    std::vector<std::string> folders;
    for (const TAddonScenery& scenery : content.Sceneries) {
        EXPECT_GE(scenery.Tracks.size(), 2u);
        EXPECT_LE(scenery.Tracks.size(), 6u);
        EXPECT_EQ(ReadBytes(game.Path() / Under(kSceneriesFolder, scenery.Folder, kSceneryFile)),
                  SceneryFileBytes(scenery))
            << scenery.Folder;
        folders.push_back(scenery.Folder);
    }
    ASSERT_EQ(content.Cars.size(), 6u);
    for (const TGeneratedCar& car : content.Cars) {
        EXPECT_EQ(ReadBytes(game.Path() / Under(kCarsFolder, car.Folder, kCarFile)),
                  CarFileBytes(car.Content))
            << car.Folder;
        folders.push_back(car.Folder);
    }
    EXPECT_TRUE(AnyBeyondAscii(folders));

    ASSERT_EQ(content.Missions.size(), 4u);
    std::set<int> versions;
    std::set<std::string> extensions;
    for (const TGeneratedMission& mission : content.Missions) {
        const fs::path path = game / kMissionsFolder / DiskName(mission.Record.FileName);
        EXPECT_EQ(ReadBytes(path), MissionFileBytes(mission.Record, mission.Version)) << path;
        versions.insert(mission.Version);
        extensions.insert(PathToUtf8(path.extension()));
    }
    EXPECT_EQ(versions, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(extensions.contains(".MIS") && extensions.contains(".mis"));

    // What the scans must pass over.
    EXPECT_TRUE(FolderExists(game / kSavesFolder / kProfileWithoutCareer));
    EXPECT_TRUE(fs::is_empty(game / kSavesFolder / kProfileWithoutCareer));
    EXPECT_TRUE(FileExists(game / kSavesFolder / kSavesStrayFile));
    EXPECT_TRUE(FolderExists(game / kSceneriesFolder / kSceneryWithoutFile));
    EXPECT_FALSE(FileExists(game / kSceneriesFolder / kSceneryWithoutFile / kSceneryFile));
    EXPECT_TRUE(FolderExists(game / kCarsFolder / kCarWithoutFile));
    EXPECT_TRUE(FileExists(game / kMissionsFolder / kMissionNotes));
    EXPECT_TRUE(FolderExists(game / kMissionsFolder / kFolderNamedLikeMission));
    for (const std::string_view folder :
         {kSavesFolder, kSceneriesFolder, kCarsFolder, kMissionsFolder}) {
        for (const TFolderEntry& entry : ListFolder(game / folder)) {
            EXPECT_TRUE(entry.Usable) << entry.NativeName;
        }
    }
}

TEST(GameGenFolder, TheSameSeedGivesTheSameFolder) {
    TGameFolderOptions options = DemoPreset();
    options.Seed = 4242;
    TempFolder first, second;
    GenerateGameFolder(first.Path(), options);
    GenerateGameFolder(second.Path(), options);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first.Path())) {
        const fs::path relative = fs::relative(entry.path(), first.Path());
        ASSERT_TRUE(fs::exists(second.Path() / relative)) << relative;
        if (entry.is_regular_file()) {
            EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(second.Path() / relative)) << relative;
            ++files;
        }
    }
    EXPECT_GT(files, 15u);

    options.Seed = 4243;
    EXPECT_NE(BlockFileBytes(MakeStockDatabase(MakeGameFolderContent(options).Database)),
              ReadBytes(first / kDatabaseFile));
}

TEST(GameGenFolder, LimitsPresetFillsTheCatalogueToItsLimits) {
    const TGameFolderContent content = MakeGameFolderContent(LimitsPreset());
    EXPECT_EQ(content.Profiles.size(), 32u);
    EXPECT_EQ(content.Cars.size(), 2048u);
    ASSERT_EQ(content.Sceneries.size(), 128u);
    ASSERT_EQ(content.Missions.size(), 128u);
    for (const TAddonScenery& scenery : content.Sceneries) {
        EXPECT_EQ(scenery.Tracks.size(), 64u) << scenery.Folder;
    }
    for (const TGeneratedMission& mission : content.Missions) {
        EXPECT_EQ(mission.Record.Races.size(), 32u) << mission.Record.FileName;
    }
    // Windows must be able to hold every name, each in its own entry whatever the letter case.
    const auto expectDistinct = [](const std::vector<std::string>& names, const char* what) {
        std::set<std::string> keys;
        for (const std::string& name : names) {
            EXPECT_TRUE(IsWindowsFileName(name)) << name;
            std::string key = Cp1252ToUtf8(name);
            std::transform(key.begin(), key.end(), key.begin(), [](char c) {
                return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
            });
            keys.insert(key);
        }
        EXPECT_EQ(keys.size(), names.size()) << what;
    };
    std::vector<std::string> profiles, cars, sceneries, missions;
    for (const auto& p : content.Profiles)
        profiles.push_back(p.Name);
    for (const auto& c : content.Cars)
        cars.push_back(c.Folder);
    for (const auto& s : content.Sceneries)
        sceneries.push_back(s.Folder);
    for (const auto& m : content.Missions)
        missions.push_back(m.Record.FileName);
    expectDistinct(profiles, "profiles");
    expectDistinct(cars, "cars");
    expectDistinct(sceneries, "sceneries");
    expectDistinct(missions, "missions");
}

// What each fault leaves on disk, checked at the path the content names.
void ExpectFault(TBrokenKind kind, const fs::path& game, const TGameFolderContent& content) {
    const fs::path broken = game / content.BrokenPath;
    switch (kind) {
        case TBrokenKind::DatabaseCutShort: {
            TDsDatabase db;
            const Error error = zr9::test::ErrorOf(
                [&] { ReadBlockFile(ReadBytes(broken), "zr9.ds", kDatabaseRoom, db); });
            EXPECT_EQ(error.Text(), "Read beyond end of file");
            return;
        }
        case TBrokenKind::DatabaseUnknownTag: {
            const TDsDatabase db = ReadBlockAt(broken, kDatabaseRoom);
            const TDsDatabase good = ReadBack(MakeStockDatabase(content.Database), kDatabaseRoom);
            ASSERT_TRUE(db.ReadStopped);
            EXPECT_EQ(db.Tables[kLateFillerTable - 1], good.Tables[kLateFillerTable - 1]);
            EXPECT_NE(db.Tables[kLateFillerTable], good.Tables[kLateFillerTable]);
            EXPECT_EQ(db.Tables[kLateFillerTable + 1].ColumnCount, 0);
            return;
        }
        case TBrokenKind::NoDatabase:
            EXPECT_FALSE(fs::exists(broken));
            EXPECT_TRUE(FolderExists(broken.parent_path()));
            return;
        case TBrokenKind::SceneryCutShort: {
            const std::string bytes = ReadBytes(broken);
            const std::string whole = SceneryFileBytes(content.Sceneries.front());
            EXPECT_LT(bytes.size(), whole.size());
            EXPECT_EQ(whole.substr(0, bytes.size()), bytes);
            return;
        }
        case TBrokenKind::SceneryFolderName: {
            EXPECT_TRUE(FileExists(broken / kSceneryFile));
            std::vector<std::string> unusable;
            for (const TFolderEntry& entry : ListFolder(game / kSceneriesFolder)) {
                if (!entry.Usable) {
                    unusable.push_back(entry.NativeName);
                }
            }
            EXPECT_EQ(unusable, std::vector<std::string>{PathToUtf8(broken.filename())});
            return;
        }
        case TBrokenKind::CarUnknownTag: {
            const TDsDatabase car = ReadBlockAt(broken, kDatabaseRoom);
            ASSERT_TRUE(car.ReadStopped);
            EXPECT_EQ(car.Tables[2].Columns[5].ValueCount, 0) << "the score was never reached";
            return;
        }
        case TBrokenKind::CarNegativeScore: {
            const TDsDatabase car = ReadBlockAt(broken, kDatabaseRoom);
            const std::int32_t menuClass = ValueAt(car, 2, kCarFileMenuClassColumn, 2).IntValue;
            EXPECT_LT(ValueAt(car, 2, kCarFileScoreColumn, 2).IntValue, 0);
            // Sharing its class with stock cars, the score is read back when the cars are sorted.
            const TDsDatabase db = ReadBlockAt(game / kDatabaseFile, kDatabaseRoom);
            bool shared = false;
            for (std::int64_t r = 2; r <= db.Tables[24].Columns[7].ValueCount; ++r) {
                shared = shared || ValueAt(db, 24, 7, r).IntValue == menuClass;
            }
            EXPECT_TRUE(shared);
            return;
        }
        case TBrokenKind::MissionCutShort: {
            const std::string bytes = ReadBytes(broken);
            const TGeneratedMission& mission = content.Missions.front();
            const std::string whole = MissionFileBytes(mission.Record, mission.Version);
            EXPECT_LT(bytes.size(), whole.size());
            EXPECT_EQ(whole.substr(0, bytes.size()), bytes);
            return;
        }
        case TBrokenKind::CareerUnknownTag: {
            const TCareer career = ReadBlockAt(broken, kCareerRoom);
            ASSERT_TRUE(career.ReadStopped);
            const TCareer whole =
                ReadBack(MakeCareer(content.Profiles.front().Career), kCareerRoom);
            EXPECT_EQ(career.Tables[2], whole.Tables[2]);
            EXPECT_NE(career.Tables[3], whole.Tables[3]);
            EXPECT_EQ(career.Tables[4].ColumnCount, 0);
            return;
        }
        case TBrokenKind::None:
            return;
    }
}

// Whether the file system can hold a folder of this name (UTF-8).
bool HoldsFolderNamed(std::string_view name) {
    TempFolder folder;
    std::error_code error;
    return fs::create_directory(folder / name, error);
}

TEST(GameGenFolder, PlantsEachFaultWhereTheContentSaysAndLeavesTheRestReadable) {
    for (const TBrokenKind kind : AllBrokenKinds()) {
        SCOPED_TRACE(std::string(BrokenKindName(kind)));
        if (kind == TBrokenKind::SceneryFolderName && !HoldsFolderNamed(kUnholdableSceneryFolder)) {
            continue;  // Windows: the name is not one it can hold
        }
        TempFolder game;
        TGameFolderOptions options = DemoPreset();
        options.Broken = kind;
        GenerateGameFolder(game.Path(), options);
        const TGameFolderContent content = MakeGameFolderContent(options);
        ASSERT_FALSE(content.BrokenPath.empty());
        ExpectFault(kind, game.Path(), content);

        // The other careers and cars are whole.
        for (std::size_t i = 1; i < content.Profiles.size(); ++i) {
            const TGeneratedProfile& p = content.Profiles[i];
            EXPECT_FALSE(
                ReadBlockAt(game.Path() / Under(kSavesFolder, p.Name, p.CareerFile), kCareerRoom)
                    .ReadStopped);
        }
        for (std::size_t i = 1; i < content.Cars.size(); ++i) {
            const TGeneratedCar& car = content.Cars[i];
            EXPECT_EQ(ReadBytes(game.Path() / Under(kCarsFolder, car.Folder, kCarFile)),
                      CarFileBytes(car.Content));
        }
    }
}

TEST(GameGenFolder, RefusesOptionsTheRecordsOrTheFaultCannotHave) {
    const auto with = [](const std::function<void(TGameFolderOptions&)>& change) {
        TGameFolderOptions options = DemoPreset();
        change(options);
        return options;
    };
    for (const TGameFolderOptions& options : {
             with([](auto& o) { o.MaxTracks = 65; }),
             with([](auto& o) { o.MaxRaces = 33; }),
             with([](auto& o) { o.MinTracks = 5, o.MaxTracks = 4; }),
             with([](auto& o) { o.CarCount = -1; }),
             with([](auto& o) { o.WithSaves = false, o.Broken = TBrokenKind::CareerUnknownTag; }),
             with([](auto& o) { o.MissionCount = 0, o.Broken = TBrokenKind::MissionCutShort; }),
         }) {
        TempFolder game;
        EXPECT_THROW(GenerateGameFolder(game.Path(), options), Error);
        EXPECT_TRUE(fs::is_empty(game.Path()));
    }
}

}  // namespace
}  // namespace zr9::gamegen
