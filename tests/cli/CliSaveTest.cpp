// select, unselect and save through the built zr9man-cli, on generated game folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/PathText.h"
#include "tests/cli/CliSaveFixture.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::BackupCount;
using test::ChangedFiles;
using test::Count;
using test::ReadBytes;
using test::RunCli;
using test::SnapshotOf;
using test::TempFolder;
using test::TFolderSnapshot;
using test::TGame;
using test::TRun;

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

TEST(CliSave, SelectSaveSaveAgainAndUnselect) {
    TGame game;
    const TRun select = game.Run({"select", "--all-sceneries", "--all-missions", "--profile",
                                  game.FirstProfile(), "--option", "AdvancedStats"});
    ASSERT_EQ(select.Status, 0) << select.Err;
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp").find("//~"), std::string::npos);

    const TRun save = game.Run({"save"});
    ASSERT_EQ(save.Status, 0) << save.Err;
    // The files written, named as a shell of the system takes them.
    const std::string separator = kWindows ? "\\" : "/";
    EXPECT_EQ(save.Out.substr(0, 40),
              "Wrote FrontEnd" + separator + "ZR9.ds\nWrote FrontEnd" + separator + "Run");
    const std::string database = game.Bytes("FrontEnd/zr9.ds");
    const std::string script = game.Bytes("FrontEnd/Runtime.fxp");
    EXPECT_EQ(Count(script, "//~AdvancedStats1\r\n"), 4u);
    EXPECT_GT(Count(script, "Bitmap _bqTrk"), 0u);
    EXPECT_EQ(BackupCount(SnapshotOf(game.folder.Path())), 1u);

    ASSERT_EQ(game.Run({"save"}).Status, 0);
    EXPECT_EQ(game.Bytes("FrontEnd/zr9.ds"), database);
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp"), script);
    EXPECT_EQ(BackupCount(SnapshotOf(game.folder.Path())), 2u);

    ASSERT_EQ(game.Run({"unselect", "--all-sceneries", "--all-missions", "--option",
                        "AdvancedStats", "--option", "SceneryBG"})
                  .Status,
              0);
    const TRun saveNone = game.Run({"save"});
    ASSERT_EQ(saveNone.Status, 0) << saveNone.Err;
    EXPECT_EQ(game.Bytes("FrontEnd/zr9.ds"), game.Bytes("FrontEnd/ZR9.bak"));
    EXPECT_EQ(game.Bytes("FrontEnd/Runtime.fxp"), game.Bytes("FrontEnd/Runtime.bak"));
}

TEST(CliSave, DryRunTellsWhatWouldChangeAndWritesNothing) {
    TGame game;
    ASSERT_EQ(game.Run({"select", "--all-sceneries", "--profile", game.FirstProfile()}).Status, 0);
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());

    const TRun dryRun = game.Run({"save", "--dry-run"});

    ASSERT_EQ(dryRun.Status, 0) << dryRun.Err;
    EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
    for (const char* line : {"table 16 (sceneries): 7 rows now, 11 after; 4 added, 0 dropped",
                             "table 19 (missions): 74 rows now, 74 after; 0 added, 0 dropped",
                             "inserts block AddonTrackMaps", "would be replaced"}) {
        EXPECT_NE(dryRun.Out.find(line), std::string::npos) << line << "\n" << dryRun.Out;
    }
}

TEST(CliSave, FailuresWriteNothingAndExitWithOne) {
    struct TCase {
        std::vector<std::string> args;
        const char* reported;
    };
    const TCase cases[] = {
        {{"select", "--profile", "Nobody"}, "Unknown profile: \"Nobody\"; known: "},
        {{"unselect", "--scenery", "No Such Folder"}, "Unknown scenery"},
        {{"select", "--mission", "nothing.MIS"}, "Unknown mission"},
        {{"select", "--option", "Turbo"}, "Unknown option"},
    };
    TGame game;
    ASSERT_EQ(game.Run({"list"}).Status, 0);  // makes the one-time backups
    const TFolderSnapshot before = SnapshotOf(game.folder.Path());
    for (const TCase& c : cases) {
        const TRun run = game.Run(c.args);
        EXPECT_EQ(run.Status, 1) << c.reported;
        EXPECT_NE(run.Err.find(c.reported), std::string::npos) << run.Err;
        EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{})
            << c.reported;
    }
    EXPECT_EQ(game.Run({"save", "--no-such-flag"}).Status, 2);
}

// A full disk, or a folder the user may not write, while each file of the save is written: the
// save stops there, naming the file; every file is then either as it was or as a good save
// writes it, and nothing half written or temporary is left.
TEST(CliSave, AWriteThatFailsLeavesNoFileHalfWritten) {
    if (std::string_view(ZR9_FAILING_WRITES_PATH).empty()) {
        GTEST_SKIP() << "the writes fail through a preloaded library, which only Linux has";
    }
    const test::TGoodSave good = test::SaveEverything();

    for (const auto& [failAs, reported] :
         {std::pair{"full", "Disk full"}, std::pair{"unwritable", "I/O error 13"}}) {
        // In the order the save writes them: the files before the failing one stay written,
        // and the save names them.
        const std::vector<const char*> written = {"zr9.ds", "Runtime.fxp", "career.zrc",
                                                  "ZR9Man.ini"};
        for (std::size_t at = 0; at < written.size(); ++at) {
            const char* failing = written[at];
            SCOPED_TRACE(std::string(failAs) + " " + failing);
            TGame game;
            ASSERT_EQ(game.Run(good.SelectAll).Status, 0);
            const TRun run =
                game.Run({"save"}, {std::string("LD_PRELOAD=") + ZR9_FAILING_WRITES_PATH,
                                    std::string("ZR9_FAIL_PATH=") + failing,
                                    std::string("ZR9_FAIL_AS=") + failAs,
                                    "ASAN_OPTIONS=verify_asan_link_order=0"});
            EXPECT_EQ(run.Status, 1);
            EXPECT_NE(run.Err.find(reported), std::string::npos) << run.Err;
            EXPECT_NE(run.Err.find(failing), std::string::npos) << run.Err;
            EXPECT_EQ(test::Count(run.Out, "Wrote "), at) << run.Out;

            test::ExpectEveryFileOldOrNew(SnapshotOf(game.folder.Path()), good);
        }
    }
}

}  // namespace
}  // namespace zr9
