// What zr9man-cli does on POSIX systems alone: a current folder that was removed, and names
// that Windows could not hold.
#include <gtest/gtest.h>

#include "tests/support/RunCli.h"
#include "tests/support/RunCommand.h"
#include "tests/support/SystemErrors.h"
#include "tools/gamegen/GameFolder.h"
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

}  // namespace
}  // namespace zr9
