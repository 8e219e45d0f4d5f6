// The conventions of zr9man-cli as a player meets them: the version, a wrong command line,
// names typed in another letter case, every profile at once, files taken from -C, and the
// prefix of its messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "tests/cli/CliSaveFixture.h"
#include "tests/support/RunCli.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::RunCli;
using test::RunCliAfter;
using test::TempFolder;
using test::TGame;
using test::TRun;

// The names under `key` of the entries of a list --json section that are selected.
std::vector<std::string> Selected(TGame& game, const char* section, const char* key) {
    const TRun list = game.Run({"list", "--json"});
    EXPECT_EQ(list.Status, 0) << list.Err;
    std::vector<std::string> names;
    const json catalogue = json::parse(list.Out);
    for (const json& entry : catalogue[section]) {
        if (entry["selected"].get<bool>()) {
            names.push_back(entry[key]);
        }
    }
    return names;
}

// A scenery add-on of the demo folder, copied under another folder name.
void CopyScenery(TGame& game, const std::string& folderUtf8) {
    const auto content = gamegen::MakeGameFolderContent(gamegen::DemoPreset());
    const fs::path sceneries = game.folder / "AddOns" / "Sceneries";
    fs::copy(sceneries / gamegen::DiskName(content.Sceneries.front().Folder),
             sceneries / PathFromUtf8(folderUtf8), fs::copy_options::recursive);
}

TEST(CliConventions, VersionAndHelpAnswerOnStandardOutput) {
    const TRun version = RunCli({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "zr9man-cli 0.3i\n");
    EXPECT_EQ(version.Err, "");

    const TRun help = RunCli({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Err, "");
    const std::size_t examples = help.Out.find("\nExamples:\n");
    const std::size_t statuses = help.Out.find("\n\nExit status:\n");
    ASSERT_LT(examples, statuses) << help.Out;
    const std::string exampleLines = help.Out.substr(examples, statuses - examples);
    for (const char* verb :
         {" dump ", " list", " select ", " unselect ", " save ", " find-games"}) {
        EXPECT_NE(exampleLines.find(verb), std::string::npos) << "no example of" << verb << "in\n"
                                                              << exampleLines;
    }
    EXPECT_NE(help.Out.find("Exit status:\n  0  done\n  1  the command failed"), std::string::npos);
    EXPECT_NE(help.Out.find("  2  the command line is wrong"), std::string::npos);
}

TEST(CliConventions, AWrongCommandLineSaysWhatWasWrongWithTheUsageAndExitsWithTwo) {
    struct TCase {
        std::vector<std::string> args;
        std::string wrong;
        std::string usage;
        std::string seeHelp;
    };
    const std::string anyVerb = "Usage: zr9man-cli [-C DIR] {dump|list|select|unselect|save|";
    const TCase cases[] = {
        {{"frobnicate"}, "unknown verb \"frobnicate\"", anyVerb, "zr9man-cli --help"},
        {{"-C", "."}, "no verb given", anyVerb, "zr9man-cli --help"},
        {{"--frobnicate"}, "--frobnicate", anyVerb, "zr9man-cli --help"},
        {{"list", "--frobnicate"},
         "--frobnicate",
         "Usage: zr9man-cli [-C DIR] list [OPTIONS]\n",
         "zr9man-cli list --help"},
        {{"dump"},
         "FILE is required",
         "Usage: zr9man-cli [-C DIR] dump [OPTIONS] FILE\n",
         "zr9man-cli dump --help"},
    };
    for (const TCase& c : cases) {
        const TRun run = RunCli(c.args);
        EXPECT_EQ(run.Status, 2) << c.wrong;
        EXPECT_EQ(run.Out, "") << c.wrong;
        EXPECT_TRUE(run.Err.starts_with("zr9man-cli: error: ")) << run.Err;
        EXPECT_NE(run.Err.find(c.wrong), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find("\n" + c.usage), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Err.ends_with("See \"" + c.seeHelp + "\".\n")) << run.Err;
    }
}

// A player types the name in any letter case; the record keeps its own spelling.
TEST(CliConventions, SelectTakesANameInAnyLetterCase) {
    TGame game;
    CopyScenery(game, "Alps");
    const TRun run =
        game.Run({"select", "--scenery", "alps", "--scenery", "SEÑORA FOREST", "--mission",
                  "gravel_sprint.mis", "--profile", "noÉmi", "--option", "writekm"});
    ASSERT_EQ(run.Status, 0) << run.Err;

    std::vector<std::string> sceneries = Selected(game, "sceneries", "folder");
    std::sort(sceneries.begin(), sceneries.end());
    EXPECT_EQ(sceneries, (std::vector<std::string>{"Alps", "Señora Forest"}));
    EXPECT_EQ(Selected(game, "missions", "file"), std::vector<std::string>{"Gravel_Sprint.MIS"});
    EXPECT_EQ(Selected(game, "profiles", "name"), std::vector<std::string>{"Noémi"});
    const std::string settings = game.Bytes("ZR9Man.ini");
    EXPECT_NE(settings.find("Alps"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("alps"), std::string::npos) << settings;
}

TEST(CliConventions, AllProfilesSelectsAndUnselectsEveryProfile) {
    TGame game;
    const std::size_t profiles =
        gamegen::MakeGameFolderContent(gamegen::DemoPreset()).Profiles.size();
    ASSERT_EQ(game.Run({"select", "--all-profiles"}).Status, 0);
    EXPECT_EQ(Selected(game, "profiles", "name").size(), profiles);
    EXPECT_TRUE(Selected(game, "sceneries", "folder").empty());

    ASSERT_EQ(game.Run({"unselect", "--all-profiles"}).Status, 0);
    EXPECT_TRUE(Selected(game, "profiles", "name").empty());
}

// As "git -C" does, dump takes a relative file from the -C folder, wherever the tool runs.
TEST(CliConventions, DumpTakesItsFileFromTheGameFolder) {
    TempFolder scratch;
    gamegen::GenerateGameFolder(scratch / "game", gamegen::DemoPreset());
    fs::create_directory(scratch / "elsewhere");
    const std::string before = test::EnterFolder(PathToUtf8(scratch / "elsewhere")) + " && ";

    const TRun relative = RunCliAfter(before, {"-C", "../game", "dump", "FrontEnd/zr9.ds"});
    EXPECT_EQ(relative.Status, 0) << relative.Err;
    EXPECT_NE(relative.Out.find(" tables\ntable 1 "), std::string::npos)
        << relative.Out.substr(0, 100);

    const std::string absolute = PathToUtf8(scratch / "game" / "FrontEnd" / "zr9.ds");
    EXPECT_EQ(RunCliAfter(before, {"-C", "../game", "dump", absolute}).Out, relative.Out);

    const TRun missing = RunCliAfter(before, {"-C", "../game", "dump", "FrontEnd/none.ds"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("File not found"), std::string::npos) << missing.Err;
    // Named as the folder and the file were typed, the separator between them the system's.
    EXPECT_NE(missing.Err.find("(file \"../game"), std::string::npos) << missing.Err;
    EXPECT_NE(missing.Err.find("FrontEnd/none.ds\")"), std::string::npos) << missing.Err;
}

// Every line on standard error starts as compilers and git start theirs; the game's own texts
// in them stay as they stand.
TEST(CliConventions, MessagesCarryOnePrefixAndTheGamesOwnTexts) {
    TempFolder noDatabase;
    const TRun failed = RunCli({"-C", PathToUtf8(noDatabase.Path()), "list"});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err,
              "zr9man-cli: error: \"FrontEnd\\zr9.ds\" not found. Run ZR9Manager from ZR9 "
              "folder!\n");

    TGame game;
    fs::remove_all(game.folder / "AddOns");
    const TRun warned = game.Run({"list"});
    EXPECT_EQ(warned.Status, 0) << warned.Err;
    std::istringstream lines(warned.Err);
    int warnings = 0;
    for (std::string line; std::getline(lines, line); ++warnings) {
        EXPECT_TRUE(line.starts_with("zr9man-cli: warning: \"AddOns\\")) << line;
    }
    EXPECT_EQ(warnings, 3) << warned.Err;
}

}  // namespace
}  // namespace zr9
