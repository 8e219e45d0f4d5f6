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
