// What zr9man-cli does on Windows alone: files the running game holds open.
#include <gtest/gtest.h>

#include "tests/cli/CliSaveFixture.h"
#include "tests/support/HeldOpen.h"

namespace zr9 {
namespace {

using test::SnapshotOf;
using test::TFolderSnapshot;
using test::TGame;
using test::TRun;

// The game running while the player saves holds its files open: the save stops at the first
// it cannot replace, naming it; every file is then either as it was or as a good save writes
// it, and nothing half written or temporary is left.
TEST(CliSaveOnWindows, AFileTheGameHoldsOpenStopsTheSaveNamingIt) {
    const test::TGoodSave good = test::SaveEverything();
    const auto profile = gamegen::MakeGameFolderContent(gamegen::DemoPreset()).Profiles.front();
    const std::string career = "ZR9-Saves/" + PathToUtf8(gamegen::DiskName(profile.Name)) + "/" +
                               std::string(profile.CareerFile);

    for (const std::string& held :
         {std::string("FrontEnd/zr9.ds"), std::string("FrontEnd/Runtime.fxp"), career,
          std::string("ZR9Man.ini")}) {
        SCOPED_TRACE(held);
        TGame game;
        good.Choose(game);
        const std::filesystem::path file = game.folder / held;
        TRun run;
        {
            const test::HeldOpen byTheGame(file, FILE_SHARE_READ);
            ASSERT_TRUE(byTheGame.IsOpen());
            run = game.Run({"save"});
        }
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find("another program has the file open"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(PathToUtf8(file.filename())), std::string::npos) << run.Err;
        test::ExpectEveryFileOldOrNew(SnapshotOf(game.folder.Path()), good);
    }
}

}  // namespace
}  // namespace zr9
