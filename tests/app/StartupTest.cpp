#include "app/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/FolderListing.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/Faults.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/StockDatabase.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using gamegen::TBrokenKind;
using gamegen::TGameFolderOptions;
using test::MessagesNaming;
using test::ReadBytes;
using test::SmallFolder;
using test::Start;
using test::TempFolder;
using test::WriteBytes;

TEST(Startup, ScansTheGameFolderAndShowsTheMainWindow) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());

    const auto started = Start(game.Path());

    ASSERT_TRUE(started->Completed);
    const PlainView& view = started->View;
    EXPECT_TRUE(view.Messages.empty()) << view.Messages.front().Text;
    EXPECT_EQ(view.MainCaption, "ZR9 Manager         Version 0.3i (20 Dec 2008)");
    EXPECT_EQ(view.SplashVersion, "Version 0.3i (20 Dec 2008)");
    EXPECT_EQ(view.ScanPhasesShown,
              (std::vector<std::string>{"Scanning: Profiles ...", "Scanning: Cars ...",
                                        "Scanning: Sceneries ...", "Scanning: Missions ..."}));
    EXPECT_FALSE(view.SplashShowing);
    EXPECT_TRUE(view.MainWindowVisible);
    EXPECT_TRUE(view.ScriptOptionGroupVisible);
    EXPECT_FALSE(started->State.CloseRequested);
    EXPECT_EQ(started->State.GameFolder, PathToUtf8(game.Path() / ""));
    EXPECT_EQ(started->State.ProfileCount, 3);
    EXPECT_EQ(started->State.CarCount, 2);
    EXPECT_EQ(started->State.SceneryCount, 2);
    EXPECT_EQ(started->State.MissionCount, 2);
    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "ZR9.bak"), ReadBytes(game / "FrontEnd" / "zr9.ds"));
    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "Runtime.bak"),
              ReadBytes(game / "FrontEnd" / "Runtime.fxp"));
}

TEST(Startup, BackupsAreMadeOnceAndNeverOverwritten) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    WriteBytes(game / "FrontEnd" / "ZR9.bak", "the database before the first save");
    WriteBytes(game / "FrontEnd" / "Runtime.bak", "the script before the first save");

    ASSERT_TRUE(Start(game.Path())->Completed);

    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "ZR9.bak"), "the database before the first save");
    EXPECT_EQ(ReadBytes(game / "FrontEnd" / "Runtime.bak"), "the script before the first save");
}

TEST(Startup, BackupsKeepTheOriginalsMode) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    fs::permissions(game / "FrontEnd" / "zr9.ds", fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read |
                                                      fs::perms::others_read);
    fs::permissions(game / "FrontEnd" / "Runtime.fxp",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(Start(game.Path())->Completed);

    const auto mode = [](const fs::path& path) { return fs::status(path).permissions(); };
    EXPECT_EQ(mode(game / "FrontEnd" / "ZR9.bak"), mode(game / "FrontEnd" / "zr9.ds"));
    EXPECT_EQ(mode(game / "FrontEnd" / "Runtime.bak"), mode(game / "FrontEnd" / "Runtime.fxp"));
}

// The backup is the player's only way back to the game's own file: when it is not made, the
// start-up says so once, naming it and the reason, and goes on.
TEST(Startup, ABackupThatIsNotMadeIsReportedOnceWithItsReason) {
    test::ExpectEachBackupFailureReported({
        {"a folder",
         [](const fs::path& game) {
             fs::create_directory(game / "FrontEnd" / "ZR9.bak");
             return game;
         },
         "it is a folder"},
    });
}

TEST(Startup, RemovesItsOwnLeftoverTemporaryFilesInTheFoldersItWrites) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    const fs::path profile = fs::directory_iterator(game / "ZR9-Saves")->path();
    const std::vector<fs::path> leftovers = {game / ".ZR9Man.ini.zr9tmp.Ab12Cd",
                                             game / "FrontEnd" / ".ZR9.bak.zr9tmp.Ig6dqJ",
                                             profile / ".Career.zrc.zr9tmp.x0Y1z2"};
    for (const fs::path& leftover : leftovers) {
        WriteBytes(leftover, "interrupted");
    }
    WriteBytes(game / "FrontEnd" / "notes.zr9tmp", "the player's");

    ASSERT_TRUE(Start(game.Path())->Completed);

    for (const fs::path& leftover : leftovers) {
        EXPECT_FALSE(fs::exists(leftover)) << leftover;
    }
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "notes.zr9tmp"));
}

// A database too large to be the game's is refused before it is copied or read.
TEST(Startup, ADatabaseTooLargeIsRefusedBeforeTheBackup) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    fs::resize_file(game / "FrontEnd" / "zr9.ds", kLargestFileRead + 1);

    const auto started = Start(game.Path());

    EXPECT_FALSE(started->Completed);
    ASSERT_EQ(started->View.Messages.size(), 1u);
    const std::string& text = started->View.Messages[0].Text;
    EXPECT_NE(text.find(std::to_string(kLargestFileRead + 1)), std::string::npos) << text;
    EXPECT_NE(text.find((game / "FrontEnd" / "zr9.ds").string()), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(game / "FrontEnd" / "ZR9.bak"));
}

TEST(Startup, WithoutAScriptTheScriptOptionsAreHidden) {
    TempFolder game;
    TGameFolderOptions options = SmallFolder();
    options.WithScript = false;
    gamegen::GenerateGameFolder(game.Path(), options);

    const auto started = Start(game.Path());

    EXPECT_TRUE(started->Completed);
    EXPECT_FALSE(started->View.ScriptOptionGroupVisible);
    EXPECT_FALSE(fs::exists(game / "FrontEnd" / "Runtime.bak"));
}

TEST(Startup, NamesMatchWhateverTheirLetterCase) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    // Through another name: Wine takes a rename to the same name in another case for none.
    const auto respell = [](const fs::path& from, const fs::path& to) {
        const fs::path between = fs::path(to) += ".respelled";
        fs::rename(from, between);
        fs::rename(between, to);
    };
    respell(game / "FrontEnd" / "zr9.ds", game / "FrontEnd" / "ZR9.DS");
    respell(game / "FrontEnd", game / "frontend");

    ASSERT_TRUE(Start(game.Path())->Completed);

    EXPECT_EQ(ReadBytes(game / "frontend" / "ZR9.bak"), ReadBytes(game / "frontend" / "ZR9.DS"));
    // Still one front-end folder, spelled as before.
    const std::vector<std::string> names = test::FolderListing(game.Path());
    EXPECT_EQ(std::count(names.begin(), names.end(), "frontend"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "FrontEnd"), 0);
}

TEST(Startup, WithoutADatabaseItWarnsAndEndsButBacksUpTheScript) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::NoDatabase));

    const auto started = Start(game.Path());

    EXPECT_FALSE(started->Completed);
    const PlainView& view = started->View;
    EXPECT_EQ(view.Messages,
              (std::vector<TPlainMessage>{
                  {"\"FrontEnd\\zr9.ds\" not found. Run ZR9Manager from ZR9 folder!", "Warning"}}));
    EXPECT_TRUE(view.Closed);
    EXPECT_FALSE(view.SplashShowing);
    EXPECT_FALSE(view.MainWindowVisible);
    EXPECT_TRUE(view.ScanPhasesShown.empty());
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "Runtime.bak"));
    EXPECT_FALSE(fs::exists(game / "FrontEnd" / "ZR9.bak"));
    EXPECT_FALSE(fs::exists(game / "ZR9Man.ini"));
}

TEST(Startup, TheDevelopmentMarkerSwitchesToTheDevelopmentGameFolder) {
    TempFolder start;
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder());
    WriteBytes(start / "brask.dev", "");

    const auto started = Start(start.Path(), {PathToUtf8(game.Path())});
    EXPECT_TRUE(started->Completed);
    EXPECT_EQ(started->State.GameFolder, PathToUtf8(game.Path() / ""));

    // A relative development folder is taken from the start folder, wherever the process runs.
    const fs::path relative = fs::relative(game.Path(), start.Path());
    ASSERT_TRUE(relative.is_relative());
    const auto fromStart = Start(start.Path(), {PathToUtf8(relative)});
    EXPECT_TRUE(fromStart->Completed);
    EXPECT_EQ(fromStart->State.GameFolder, PathToUtf8(game.Path() / ""));

    const auto failed = Start(start.Path(), {PathToUtf8(start / "no such folder")});
    EXPECT_FALSE(failed->Completed);
    ASSERT_EQ(failed->View.Messages.size(), 1u);
    EXPECT_NE(failed->View.Messages[0].Text.find("File not found"), std::string::npos);
    EXPECT_NE(failed->View.Messages[0].Text.find("no such folder"), std::string::npos);
}

TEST(Startup, AnErrorStopsTheStartupAndIsReportedWithItsFile) {
    TempFolder game;
    const TGameFolderOptions options = SmallFolder(TBrokenKind::SceneryCutShort);
    gamegen::GenerateGameFolder(game.Path(), options);
    const fs::path broken = game.Path() / gamegen::MakeGameFolderContent(options).BrokenPath;

    const auto started = Start(game.Path());

    EXPECT_FALSE(started->Completed);
    const PlainView& view = started->View;
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Caption, "Error");
    EXPECT_NE(view.Messages[0].Text.find("Read beyond end of file"), std::string::npos);
    EXPECT_NE(view.Messages[0].Text.find(PathToUtf8(fs::path(broken).make_preferred())),
              std::string::npos)
        << view.Messages[0].Text;
    EXPECT_FALSE(view.MainWindowVisible);
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "ZR9.bak"));
}

TEST(Startup, ADamagedDatabaseIsReportedAndTheStartupGoesOn) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::DatabaseUnknownTag));

    const auto started = Start(game.Path());

    EXPECT_TRUE(started->Completed);
    EXPECT_TRUE(started->State.Database.ReadStopped);
    ASSERT_EQ(started->View.Messages.size(), 1u);
    EXPECT_EQ(started->View.Messages[0].Caption, "Warning");
    EXPECT_NE(started->View.Messages[0].Text.find("will not be written back"), std::string::npos);
}

// A database that lacks what the tool reads, or is damaged before it, cannot be used: one
// message names what is missing, why, and the file, instead of a bare error from a scan.
TEST(Startup, ADatabaseWithoutWhatTheToolReadsEndsTheStartupWithOneMessage) {
    struct Case {
        const char* what;
        std::string (*bytes)();
        const char* detail;
    };
    const std::vector<Case> cases = {
        {"damaged in table 3",
         [] {
             gamegen::TBlockFile db = gamegen::MakeStockDatabase({});
             gamegen::MarkValueForUnknownTag(db, 3);
             return gamegen::UnknownValueTag(gamegen::BlockFileBytes(db));
         },
         "table 16, column 5 (the names of the stock sceneries) was not read in full: the file "
         "is damaged at byte "},
        {"20 tables",
         [] {
             return WriteBlockFile(test::DatabaseFixture(20)
                                       .Texts(1, 3, {})
                                       .Texts(16, 5, {})
                                       .Texts(19, 15, {})
                                       .Database(),
                                   "zr9.ds");
         },
         "table 24, column 3 (the models of the stock cars) is missing: the file has 20 tables"},
    };
    for (const Case& c : cases) {
        TempFolder game;
        gamegen::GenerateGameFolder(game.Path(), SmallFolder());
        WriteBytes(game / "FrontEnd" / "zr9.ds", c.bytes());
        const auto started = Start(game.Path());
        EXPECT_FALSE(started->Completed) << c.what;
        ASSERT_EQ(started->View.Messages.size(), 1u) << c.what;
        const std::string& text = started->View.Messages[0].Text;
        EXPECT_EQ(text.rfind("Range check error: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.detail), std::string::npos) << text;
        EXPECT_NE(text.find((game / "FrontEnd" / "zr9.ds").string()), std::string::npos) << text;
    }
}

TEST(Startup, AMalformedCarFileEndsTheToolAfterTheStartup) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::CarUnknownTag));

    const auto started = Start(game.Path());

    EXPECT_TRUE(started->Completed);
    EXPECT_TRUE(started->State.CloseRequested);
    EXPECT_EQ(started->State.MissionCount, 2);  // the scans after the cars still ran
}

}  // namespace
}  // namespace zr9
