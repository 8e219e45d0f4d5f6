// An install killed at any step: once the next run has finished or rolled back what the
// install's record says, the game folder is as before the install or fully installed.
#include <gtest/gtest.h>

#include "platform/PathText.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tools/gamegen/AddonArchives.h"
#include "tools/gamegen/GameFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;

// The game folder's files, the tool's own records and lock aside.
test::TFolderSnapshot GameFiles(const fs::path& game) {
    test::TFolderSnapshot files = test::SnapshotOf(game);
    std::erase_if(files, [](const auto& file) {
        return file.first.rfind("ZR9Man-Backups/Installs/", 0) == 0 || file.first == "ZR9Man.lock";
    });
    return files;
}

struct TKillGame {
    test::TempFolder Folder;
    TKillGame() {
        gamegen::GenerateGameFolder(Folder.Path(), gamegen::DemoPreset());
        // An earlier Glacier, which the install replaces, keeping it under Replaced.
        test::WriteBytes(Folder / "AddOns/Sceneries/Glacier/EditScenery.sc2",
                         gamegen::SampleSceneryFile(9));
    }
    test::TRun Cli(std::vector<std::string> args,
                   const std::vector<std::string>& environment = {}) {
        args.insert(args.begin(), {"-C", PathToUtf8(Folder.Path())});
        return test::RunCli(args, environment);
    }
};

TEST(CliInstallKill, AKillAtAnyStepLeavesTheFolderAsBeforeOrFullyInstalled) {
    test::TempFolder downloads;
    gamegen::WriteAddonArchives(downloads.Path());
    const std::vector<std::string> install = {"install", "--replace",
                                              PathToUtf8(downloads / "good/wrapped-scenery.zip"),
                                              PathToUtf8(downloads / "good/game-shaped.zip")};

    TKillGame reference;
    const test::TFolderSnapshot before = GameFiles(reference.Folder.Path());
    ASSERT_EQ(reference.Cli(install).Status, 0);
    test::TFolderSnapshot installed = GameFiles(reference.Folder.Path());
    // The replaced scenery's folder is named after the second the install ran.
    std::erase_if(installed,
                  [](const auto& file) { return file.first.rfind("ZR9Man-Backups/", 0) == 0; });

    int kills = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        TKillGame game;
        const test::TRun run =
            game.Cli(install, {std::string("LD_PRELOAD=") + ZR9_KILLING_WRITES_PATH,
                               "ZR9_KILL_AT=" + std::to_string(step),
                               "ZR9_KILL_PATH=" + PathToUtf8(game.Folder.Path())});
        if (run.Status == 0) {
            break;  // the install got through before this step
        }
        ASSERT_TRUE(run.Status == -1 || run.Status == 128 + 9) << run.Status << run.Err;
        ++kills;
        // The next run of the tool finishes or rolls back what the install left.
        ASSERT_EQ(game.Cli({"installed"}).Status, 0);
        EXPECT_FALSE(fs::exists(game.Folder / "ZR9Man-Install.tmp"));
        test::TFolderSnapshot after = GameFiles(game.Folder.Path());
        const bool replaced = std::erase_if(after, [](const auto& file) {
                                  return file.first.rfind("ZR9Man-Backups/Replaced/", 0) == 0;
                              }) > 0;
        if (after == before) {
            EXPECT_FALSE(replaced) << "the old Glacier stands twice";
        } else {
            EXPECT_EQ(test::ChangedFiles(installed, after), std::vector<std::string>{});
            EXPECT_TRUE(replaced) << "the old Glacier is lost";
        }
        ASSERT_LT(step, 1000) << "the install never got through";
    }
    EXPECT_GT(kills, 10);
}

}  // namespace
}  // namespace zr9
