#include "app/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PathText.h"
#include "tests/support/FolderListing.h"
#include "tests/support/TempFolder.h"
#include "tools/gamegen/GameFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using gamegen::TBrokenKind;
using gamegen::TGameFolderOptions;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A small generated game folder, with one planted fault or none.
TGameFolderOptions SmallFolder(TBrokenKind broken = TBrokenKind::None) {
    TGameFolderOptions options = gamegen::DemoPreset();
    options.CarCount = 2;
    options.SceneryCount = 2;
    options.MissionCount = 2;
    options.Broken = broken;
    return options;
}

struct TStarted {
    TState State;
    PlainView View;
    bool Completed = false;
};

std::unique_ptr<TStarted> Start(const fs::path& folder, const TStartupSettings& settings = {}) {
    auto started = std::make_unique<TStarted>();
    started->Completed = RunStartup(started->State, started->View, folder, settings);
    return started;
}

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
    EXPECT_FALSE(view.CloseRequested);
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
    EXPECT_TRUE(started->State.Database.ReadStoppedAt);
    ASSERT_EQ(started->View.Messages.size(), 1u);
    EXPECT_EQ(started->View.Messages[0].Caption, "Warning");
    EXPECT_NE(started->View.Messages[0].Text.find("will not be written back"), std::string::npos);
}

TEST(Startup, AMalformedCarFileEndsTheToolAfterTheStartup) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), SmallFolder(TBrokenKind::CarUnknownTag));

    const auto started = Start(game.Path());

    EXPECT_TRUE(started->Completed);
    EXPECT_TRUE(started->View.CloseRequested);
    EXPECT_EQ(started->State.MissionCount, 2);  // the scans after the cars still ran
}

}  // namespace
}  // namespace zr9
