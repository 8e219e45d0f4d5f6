// zr9man-cli's install, installed and uninstall, run as a player would, on generated game
// folders and the generator's add-on archives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/PathText.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tools/gamegen/AddonArchives.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::RunCli;
using test::TRun;

class CliInstall : public ::testing::Test {
  protected:
    CliInstall() {
        gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
        gamegen::WriteAddonArchives(downloads.Path());
    }

    TRun Cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"-C", PathToUtf8(game.Path())});
        return RunCli(args);
    }
    std::string Good(const std::string& name) { return PathToUtf8(downloads / ("good/" + name)); }
    std::string Hostile(const std::string& name) {
        return PathToUtf8(downloads / ("hostile/" + name));
    }
    // The game folder's files but the tool's backups.
    test::TFolderSnapshot GameFiles() {
        test::TFolderSnapshot files = test::SnapshotOf(game.Path());
        std::erase_if(files,
                      [](const auto& file) { return file.first.rfind("ZR9Man-Backups/", 0) == 0; });
        return files;
    }
    json Catalogue() {
        const TRun run = Cli({"list", "--json"});
        EXPECT_EQ(run.Status, 0) << run.Err;
        return json::parse(run.Out);
    }

    test::TempFolder game;
    test::TempFolder downloads;
};

TEST_F(CliInstall, ArchivesInstallUncheckedAndUninstallLeavesTheFolderAsBefore) {
    Catalogue();  // the start-up's one-time backups and the lock file stand from here on
    const test::TFolderSnapshot before = GameFiles();

    const TRun install = Cli({"install", Good("wrapped-scenery.zip"), Good("several.zip")});
    ASSERT_EQ(install.Status, 0) << install.Out << install.Err;
    EXPECT_NE(install.Out.find("scenery Glacier -> " +
                               test::ShownGameName("AddOns\\Sceneries\\Glacier") + " (2 files)"),
              std::string::npos)
        << install.Out;
    EXPECT_NE(install.Out.find("\"Pack/Roadster/setup.exe\" is a program"), std::string::npos);

    const json catalogue = Catalogue();
    std::map<std::string, bool> sceneries;
    for (const json& scenery : catalogue["sceneries"]) {
        sceneries[scenery["folder"]] = scenery["selected"];
    }
    EXPECT_EQ(sceneries.count("Glacier"), 1u);
    EXPECT_EQ(sceneries.count("Coast"), 1u);
    EXPECT_FALSE(sceneries["Glacier"]);

    const TRun installed = Cli({"installed", "--json"});
    ASSERT_EQ(installed.Status, 0) << installed.Err;
    bool glacierRecorded = false;
    for (const json& addon : json::parse(installed.Out)) {
        if (addon["name"] == "Glacier") {
            glacierRecorded = addon["source"]["name"] == Good("wrapped-scenery.zip") &&
                              addon["source"]["sha256"].get<std::string>().size() == 64;
        } else if (addon["name"] == "Salt Bay") {
            EXPECT_TRUE(addon["source"].is_null());
        }
    }
    EXPECT_TRUE(glacierRecorded) << installed.Out;

    ASSERT_EQ(Cli({"select", "--scenery", "Glacier"}).Status, 0);
    ASSERT_EQ(Cli({"save"}).Status, 0);
    const TRun selected = Cli({"uninstall", "glacier"});
    EXPECT_EQ(selected.Status, 1);
    EXPECT_NE(selected.Err.find("is checked in the settings"), std::string::npos) << selected.Err;
    const TRun andSave =
        Cli({"uninstall", "GLACIER", "coast", "Night Cup", "roadster", "--and-save"});
    EXPECT_EQ(andSave.Status, 0) << andSave.Err;
    // The database is as before; the save wrote the settings, the script's marker lines and
    // its note of what it saved.
    EXPECT_EQ(test::ChangedFiles(before, GameFiles()),
              (std::vector<std::string>{"FrontEnd/Runtime.fxp", "ZR9Man.ini", "ZR9Man.saved"}));
}

TEST_F(CliInstall, AHostileArchiveIsRefusedNamingTheEntryAndWritesNothing) {
    Catalogue();
    const test::TFolderSnapshot before = GameFiles();
    for (const char* archive : {"dotdot.zip", "zip-bomb.zip", "link.zip"}) {
        SCOPED_TRACE(archive);
        const TRun run = Cli({"install", Hostile(archive)});
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE((run.Out + run.Err).find("\"Alps/"), std::string::npos) << run.Out << run.Err;
    }
    EXPECT_EQ(test::ChangedFiles(before, test::SnapshotOf(game.Path())),
              std::vector<std::string>{});
}

// A full disk, or a folder the user may not write, while the add-ons' files or the record are
// written into the scratch folder: the install stops, naming the file, and the game folder is
// as before, without the scratch folder.
TEST_F(CliInstall, AWriteThatFailsInTheScratchFolderLeavesTheFolderAsBefore) {
    if (std::string_view(ZR9_FAILING_WRITES_PATH).empty()) {
        GTEST_SKIP() << "the writes fail through a preloaded library, which only Linux has";
    }
    Catalogue();
    const test::TFolderSnapshot before = GameFiles();
    const struct {
        const char* Failing;
        const char* As;
        const char* Reported;
    } cases[] = {
        {"ZR9Man-Install.tmp/1/", "full", "Disk full"},           // the first add-on's files
        {"ZR9Man-Install.tmp/2/", "unwritable", "I/O error 13"},  // a later add-on's
        {"record.txt", "full", "Disk full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Failing);
        const TRun run =
            RunCli({"-C", PathToUtf8(game.Path()), "install", Good("wrapped-scenery.zip"),
                    Good("several.zip")},
                   {std::string("LD_PRELOAD=") + ZR9_FAILING_WRITES_PATH,
                    std::string("ZR9_FAIL_PATH=") + c.Failing, std::string("ZR9_FAIL_AS=") + c.As,
                    "ASAN_OPTIONS=verify_asan_link_order=0"});
        EXPECT_EQ(run.Status, 1) << run.Out;
        EXPECT_NE(run.Err.find(c.Reported), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.Failing), std::string::npos) << run.Err;
        EXPECT_EQ(test::ChangedFiles(before, GameFiles()), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(game / "ZR9Man-Install.tmp"));
    }
}

TEST_F(CliInstall, DryRunJsonTellsWhatWouldGoWhereAndWritesNothing) {
    Catalogue();
    const test::TFolderSnapshot before = test::SnapshotOf(game.Path());
    const TRun run = Cli({"install", "--dry-run", "--json", Good("game-shaped.zip")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const json plan = json::parse(run.Out);
    EXPECT_EQ(plan["dryRun"], true);
    EXPECT_EQ(plan["installed"], false);
    std::vector<std::string> targets;
    for (const json& item : plan["items"]) {
        targets.push_back(item["target"]);
    }
    EXPECT_EQ(targets, (std::vector<std::string>{
                           "AddOns\\Missions\\Dune Rally.MIS", "AddOns\\Sceneries\\Dune",
                           "Sceneries\\BG_Dune.tga", "TrackMaps\\Dune01.tga"}));
    EXPECT_EQ(plan["passedOver"].size(), 2u);
    EXPECT_EQ(test::ChangedFiles(before, test::SnapshotOf(game.Path())),
              std::vector<std::string>{});
}

TEST(CliUninstall, TheStartupsMessageForAMalformedAddonNamesTheCommandThatTakesItOut) {
    test::TempFolder game;
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.Broken = *gamegen::BrokenKindFromName("scenery-cut-short");
    gamegen::GenerateGameFolder(game.Path(), options);
    const std::string folder = PathToUtf8(game.Path());

    const TRun stopped = RunCli({"-C", folder, "list"});
    ASSERT_EQ(stopped.Status, 1);
    const std::string marker = "To take it out: ";
    const std::size_t at = stopped.Err.find(marker);
    ASSERT_NE(at, std::string::npos) << stopped.Err;
    std::string command = stopped.Err.substr(at + marker.size());
    command = command.substr(0, command.find('\n'));
    ASSERT_EQ(command.rfind("zr9man-cli uninstall \"", 0), 0u) << command;
    const std::string name = command.substr(22, command.size() - 23);

    const TRun removed = RunCli({"-C", folder, "uninstall", name});
    EXPECT_EQ(removed.Status, 0) << removed.Err;
    EXPECT_EQ(RunCli({"-C", folder, "list"}).Status, 0);
}

}  // namespace
}  // namespace zr9
