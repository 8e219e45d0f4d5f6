// What zr9man-cli does on POSIX systems alone: a current folder that was removed, names
// that Windows could not hold, names that differ in letter case alone, and the game folders
// of a player's home.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/PathText.h"
#include "tests/cli/CliSaveFixture.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tests/support/RunCommand.h"
#include "tests/support/SystemErrors.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/FakeHome.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

using test::RunCli;
using test::RunCliAfter;
using test::TempFolder;
using test::TRun;

TEST(CliList, ARemovedCurrentFolderIsNamedWithTheReason) {
    TempFolder scratch;
    std::filesystem::create_directory(scratch / "gone");

    const TRun run = RunCliAfter(
        test::EnterFolder((scratch / "gone").string()) + " && rmdir ../gone && ", {"list"});

    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Err.find("cannot enter the start folder: " + test::MissingReason()),
              std::string::npos)
        << run.Err;
}

// A file name holding an escape sequence must not recolour the terminal in the messages.
TEST(CliList, ControlCharactersInFileNamesAreShownEscaped) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    test::WriteBytes(game / "AddOns" / "Missions" / "Bad\x1b[2JName.MIS", "");

    const TRun run = RunCli({"-C", game.Path().string(), "list"});

    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Err.find("Bad\\x1b[2JName.MIS"), std::string::npos) << run.Err;
    EXPECT_EQ((run.Out + run.Err).find('\x1b'), std::string::npos);
}

// Two add-on folders whose names differ in the case of an accented letter alone: a name typed
// in a third spelling is refused, naming both; the exact spelling picks its own.
TEST(CliSelect, ANameThatFitsTwoFoldersInLetterCaseIsRefusedNamingThem) {
    test::TGame game;
    const auto content = gamegen::MakeGameFolderContent(gamegen::DemoPreset());
    const std::filesystem::path sceneries = game.folder / "AddOns" / "Sceneries";
    for (const char* twin : {"Öde", "öde"}) {
        std::filesystem::copy(sceneries / gamegen::DiskName(content.Sceneries.front().Folder),
                              sceneries / twin, std::filesystem::copy_options::recursive);
    }
    ASSERT_EQ(game.Run({"list"}).Status, 0);
    const test::TFolderSnapshot before = test::SnapshotOf(game.folder.Path());

    const TRun ambiguous = game.Run({"select", "--scenery", "ÖDE"});

    EXPECT_EQ(ambiguous.Status, 1);
    EXPECT_NE(ambiguous.Err.find("zr9man-cli: error: Ambiguous scenery: \"ÖDE\" matches "),
              std::string::npos)
        << ambiguous.Err;
    for (const char* twin : {"Öde, ", "öde"}) {
        EXPECT_NE(ambiguous.Err.find(twin), std::string::npos) << ambiguous.Err;
    }
    EXPECT_EQ(test::ChangedFiles(before, test::SnapshotOf(game.folder.Path())),
              std::vector<std::string>{});

    ASSERT_EQ(game.Run({"select", "--scenery", "öde"}).Status, 0);
    const std::string settings = game.Bytes("ZR9Man.ini");
    EXPECT_NE(settings.find("\r\n\xF6"
                            "de\r\n"),
              std::string::npos)
        << settings;
    EXPECT_EQ(settings.find("\xD6"
                            "de"),
              std::string::npos)
        << settings;
}

// Every line a game folder: the start folder first, then those of the Wine-family tools; the
// same as one JSON object.
TEST(CliFindGames, PrintsTheStartFolderFirstThenTheGameFoldersOfTheHome) {
    test::TFakeHome home;
    const std::filesystem::path start = test::MakeGameFolder(home.Scratch / "here");
    const std::vector<std::string> environment = {"HOME=" + PathToUtf8(home.Home),
                                                  "WINEPREFIX=" + PathToUtf8(home.WinePrefix)};
    std::vector<std::string> expected;
    for (const std::filesystem::path& game : home.Games) {
        expected.push_back(PathToUtf8(std::filesystem::canonical(game)));
    }
    std::sort(expected.begin(), expected.end());

    const TRun run = RunCli({"-C", PathToUtf8(start), "find-games"}, environment);

    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    std::vector<std::string> lines;
    std::istringstream out(run.Out);
    for (std::string line; std::getline(out, line);) {
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), PathToUtf8(std::filesystem::canonical(start)));
    lines.erase(lines.begin());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, expected);

    const TRun json =
        RunCli({"-C", PathToUtf8(home.Scratch.Path()), "find-games", "--json"}, environment);
    ASSERT_EQ(json.Status, 0) << json.Err;
    std::vector<std::string> listed = nlohmann::json::parse(json.Out)["gameFolders"];
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
}

TEST(CliFindGames, NoGameFolderIsAnErrorThatSaysWhatWasLookedFor) {
    TempFolder empty;
    const TRun run = RunCli({"-C", PathToUtf8(empty.Path()), "find-games"},
                            {"HOME=" + PathToUtf8(empty.Path()), "WINEPREFIX="});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err,
              "zr9man-cli: error: no game folder found: none holds \"FrontEnd\\zr9.ds\"\n");
}

// A folder unpacked from a Windows archive may carry its name in the game's code page, which
// is no UTF-8: the message says so, with the bytes and the command that mends it. A name that
// is UTF-8 and that Windows could not hold is told as such.
TEST(CliList, ANameThatIsNotUtf8IsToldWithItsBytesAndTheCommandThatRenamesIt) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    const auto profile = [&game](const char* name) {
        const std::filesystem::path folder = game / "ZR9-Saves" / name;
        std::filesystem::copy(game / "ZR9-Saves" / "Sten", folder);
    };
    profile("Ren\xE9");
    profile("Ren\xE9?");
    profile("A?B");

    const TRun run = RunCli({"-C", game.Path().string(), "list"});

    ASSERT_EQ(run.Status, 0) << run.Err;
    for (const char* told :
         {"\"ZR9-Saves\\Ren?\" passed over: its name is not UTF-8 (the bytes 52 65 6E E9); read as "
          "Windows-1252 it is \"Ren\u00E9\": rename it with mv $'Ren\\xE9' 'Ren\u00E9'",
          "\"ZR9-Saves\\Ren??\" passed over: its name is not UTF-8 (the bytes 52 65 6E E9 3F); "
          "rename it to a name in UTF-8",
          "\"ZR9-Saves\\A?B\" passed over: Windows cannot hold this name"}) {
        EXPECT_NE(run.Err.find(told), std::string::npos) << told << "\n" << run.Err;
    }
}

}  // namespace
}  // namespace zr9
