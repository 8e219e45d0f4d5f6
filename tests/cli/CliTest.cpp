// The built zr9man-cli, run as a user would run it, on generated game folders.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ds/ByteCodecs.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/RunCli.h"
#include "tests/support/SystemErrors.h"
#include "tools/gamegen/CarFileWriter.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::ReadBytes;
using test::RunCli;
using test::RunCliAfter;
using test::TempFolder;
using test::TRun;

std::vector<std::string> Names(const json& items, const char* key) {
    std::vector<std::string> names;
    for (const json& item : items) {
        names.push_back(item[key]);
    }
    return names;
}

// Every entry under a folder, folders included, with the bytes of each file.
std::map<std::string, std::string> EverythingIn(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        entries[PathToUtf8(entry.path().lexically_relative(folder))] =
            entry.is_regular_file() ? ReadBytes(entry.path()) : "(folder)";
    }
    return entries;
}

// A typo in -C or the wrong current folder: a folder that is no game folder is left exactly
// as it was, by every command; no lock file is made there.
TEST(CliCommands, AFolderThatIsNoGameFolderIsLeftAsItWas) {
    struct Folder {
        const char* what;
        std::function<void(const fs::path&)> fill;
    };
    const std::vector<Folder> folders = {
        {"an empty folder", [](const fs::path&) {}},
        {"a folder holding only AddOns",
         [](const fs::path& folder) {
             test::WriteBytes(folder / "AddOns" / "Sceneries" / "Alps" / "EditScenery.sc2", "x");
         }},
    };
    for (const Folder& f : folders) {
        for (const std::vector<std::string>& command : {std::vector<std::string>{"list"},
                                                        {"save"},
                                                        {"save", "--dry-run"},
                                                        {"select", "--option", "WriteKM"}}) {
            SCOPED_TRACE(std::string(f.what) + ": " + command[0]);
            TempFolder folder;
            f.fill(folder.Path());
            const auto before = EverythingIn(folder.Path());
            std::vector<std::string> args = {"-C", PathToUtf8(folder.Path())};
            args.insert(args.end(), command.begin(), command.end());

            const TRun run = RunCli(args);

            EXPECT_EQ(run.Status, 1) << run.Err;
            EXPECT_NE(run.Err.find("not found. Run ZR9Manager from ZR9 folder!"), std::string::npos)
                << run.Err;
            EXPECT_EQ(EverythingIn(folder.Path()), before);
        }
    }
}

TEST(CliList, JsonShowsTheWholeCatalogueOfAGeneratedFolder) {
    TempFolder game;
    const gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    gamegen::GenerateGameFolder(game.Path(), options);
    const gamegen::TGameFolderContent content = gamegen::MakeGameFolderContent(options);

    const TRun run = RunCli({"-C", PathToUtf8(game.Path()), "list", "--json"});

    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const json catalogue = json::parse(run.Out);

    std::vector<std::string> sceneryFolders;
    for (const gamegen::TAddonScenery& scenery : content.Sceneries) {
        sceneryFolders.push_back(Cp1252ToUtf8(scenery.Folder));
    }
    std::vector<std::string> listed = Names(catalogue["sceneries"], "folder");
    std::sort(sceneryFolders.begin(), sceneryFolders.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, sceneryFolders);

    EXPECT_EQ(catalogue["profiles"].size(), content.Profiles.size());
    EXPECT_EQ(catalogue["missions"].size(), content.Missions.size());
    EXPECT_EQ(catalogue["stockSceneries"].size(), 6u);
    EXPECT_FALSE(catalogue["stockMissions"].empty());
    const std::size_t stockCars = static_cast<std::size_t>(options.StockCarCount);
    EXPECT_EQ(catalogue["cars"].size(), stockCars + content.Cars.size());
    std::size_t carsInMenu = 0;
    for (const json& group : catalogue["carMenu"]) {
        ASSERT_FALSE(group.empty());
        carsInMenu += group.size();
        for (std::size_t i = 1; i < group.size(); ++i) {
            EXPECT_LE(group[i - 1]["score"], group[i]["score"]);
        }
    }
    EXPECT_LE(carsInMenu, catalogue["cars"].size());
    EXPECT_EQ(catalogue["options"],
              (json{{"SceneryBG", true}, {"WriteKM", false}, {"AdvancedStats", false}}));
    for (const json& scenery : catalogue["sceneries"]) {
        EXPECT_FALSE(scenery["selected"]);
        EXPECT_FALSE(scenery["tracks"].empty());
    }
}

TEST(CliList, PlainOutputNamesTheSections) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    const TRun run = RunCli({"-C", PathToUtf8(game.Path()), "list"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    for (const char* section :
         {"Profiles: 3", "Sceneries: 6 stock", "Missions: ", "Cars: ", "Options: SceneryBG on"}) {
        EXPECT_NE(run.Out.find(section), std::string::npos) << section;
    }
}

TEST(CliList, ExitStatusTellsFailureAndUsageErrors) {
    TempFolder empty;
    const TRun noDatabase = RunCli({"-C", PathToUtf8(empty.Path()), "list"});
    EXPECT_EQ(noDatabase.Status, 1);
    EXPECT_EQ(noDatabase.Out, "");
    EXPECT_NE(
        noDatabase.Err.find("\"FrontEnd\\zr9.ds\" not found. Run ZR9Manager from ZR9 folder!"),
        std::string::npos);
    EXPECT_FALSE(fs::exists(empty / "ZR9Man.ini"));

    EXPECT_EQ(RunCli({"list", "--no-such-option"}).Status, 2);
    EXPECT_EQ(RunCli({}).Status, 2);
}

// As "git -C" does, a start folder that cannot be entered is named with the reason; "" is
// the current folder. None of them ends the tool with a signal.
TEST(CliList, TheStartFolderIsEnteredOrNamedWithTheReason) {
    TempFolder scratch;
    gamegen::GenerateGameFolder(scratch / "game", gamegen::DemoPreset());
    test::WriteBytes(scratch / "file", "x");
    struct Case {
        const char* what;
        std::string before;
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"missing folder",
         "",
         {"-C", (scratch / "missing").string(), "list"},
         1,
         "cannot enter the start folder: " + test::MissingReason() + " (file \"" +
             (scratch / "missing").string() + "\")"},
        {"a file",
         "",
         {"-C", (scratch / "file").string(), "list"},
         1,
         "cannot enter the start folder: " + test::NotAFolderReason() + " (file \"" +
             (scratch / "file").string() + "\")"},
        {"empty name",
         test::EnterFolder((scratch / "game").string()) + " && ",
         {"-C", "", "list"},
         0,
         ""},
    };
    for (const Case& c : cases) {
        const TRun run = RunCliAfter(c.before, c.args);
        EXPECT_EQ(run.Status, c.status) << c.what << ": " << run.Err;
        EXPECT_NE(run.Err.find(c.err), std::string::npos) << c.what << ": " << run.Err;
    }
}

// Texts of add-ons reach the screen: a line break in a mission's name must not forge a line
// of the list, nor an escape sequence recolour the terminal.
TEST(CliList, ControlCharactersFromAddOnsAreShownEscaped) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    TMission forged;
    forged.Name = "Gravel\n  [x] 9: Free_Money.MIS\x1b[31m";
    test::WriteBytes(game / "AddOns" / "Missions" / "Forged.MIS",
                     test::MissionFileBytes(forged, 1));

    const TRun run = RunCli({"-C", game.Path().string(), "list"});

    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Gravel\\n  [x] 9: Free_Money.MIS\\x1b[31m"), std::string::npos)
        << run.Out;
    EXPECT_EQ(run.Out.find("\n  [x] 9: Free_Money.MIS"), std::string::npos);
    EXPECT_EQ((run.Out + run.Err).find('\x1b'), std::string::npos);
}

TEST(CliDump, JsonPrintsEveryTableWithTypedValues) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    const TRun run = RunCli({"dump", PathToUtf8(game / "FrontEnd" / "zr9.ds"), "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json dump = json::parse(run.Out);
    ASSERT_GE(dump["tables"].size(), 49u);
    const json& tracks = dump["tables"][13];
    EXPECT_EQ(tracks["columns"][0]["values"].size(), 184u);
    EXPECT_TRUE(tracks["columns"][0]["values"][0].is_number_integer());
    // A float is written with a fraction or exponent, so that it reads back as a float.
    bool sawFloat = false;
    for (const json& table : dump["tables"]) {
        for (const json& column : table["columns"]) {
            for (const json& value : column["values"]) {
                sawFloat = sawFloat || value.is_number_float();
            }
        }
    }
    EXPECT_TRUE(sawFloat);

    const TRun missing = RunCli({"dump", PathToUtf8(game / "nothing.ds")});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("File not found"), std::string::npos);
}

// A car file is dumped as the car scan reads it: a text keeps the bytes after a 0 byte, which
// the database reader would cut, and a cut file is damaged where the scan says.
TEST(CliDump, ShowsACarFileAsTheCarScanReadsIt) {
    using namespace std::string_literals;
    TempFolder folder;
    const std::string car = gamegen::CarFileBytes({"Alfa", "Spi\0der"s, 120, 3, true});
    test::WriteBytes(folder / "EditCar.car", car);
    const TRun run = RunCli({"dump", PathToUtf8(folder / "EditCar.car"), "--json"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json model = json::parse(run.Out)["tables"][1]["columns"][3]["values"][1];
    EXPECT_EQ(model, "Spi\0der"s);

    const std::size_t brandAt = car.find("\x10"s + Int32ToBytes(4) + "Alfa");
    ASSERT_NE(brandAt, std::string::npos);
    test::WriteBytes(folder / "Cut.CAR", car.substr(0, brandAt + 8));
    const TRun cut = RunCli({"dump", PathToUtf8(folder / "Cut.CAR")});
    EXPECT_EQ(cut.Status, 1);
    EXPECT_NE(cut.Err.find("is damaged at byte " + std::to_string(brandAt + 5) + ": the file ends"),
              std::string::npos)
        << cut.Err;
    EXPECT_NE(cut.Out.find("\"Spi\\u0000der\""), std::string::npos) << cut.Out;
}

}  // namespace
}  // namespace zr9
