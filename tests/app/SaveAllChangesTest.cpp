#include "app/SaveAllChanges.h"

#include <gtest/gtest.h>

#include "app/SavePlan.h"
#include "app/SelectionHandlers.h"
#include "app/Startup.h"
#include "common/Error.h"
#include "platform/Cp1252.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FolderSnapshot.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using gamegen::TBrokenKind;
using gamegen::TGameFolderOptions;
using test::ChangedFiles;
using test::ReadBytes;
using test::SnapshotOf;
using test::TempFolder;

const FixedClock kClock({2008, 12, 20, 14, 5, 9});

// A generated game folder, started up as the desktop tool would be.
struct TStartedGame {
    explicit TStartedGame(TGameFolderOptions options) {
        gamegen::GenerateGameFolder(folder.Path(), options);
        started = RunStartup(state, view, folder.Path());
    }
    fs::path operator/(const char* name) const { return folder / name; }

    TempFolder folder;
    TState state;
    PlainView view;
    bool started = false;
};

TGameFolderOptions SmallFolder() {
    TGameFolderOptions options = gamegen::DemoPreset();
    options.CarCount = 2;
    return options;
}

void SelectEverything(TStartedGame& game) {
    for (const TPage page : {TPage::Sceneries, TPage::Missions}) {
        ScAllClick(game.state, game.view, page, true);
    }
    CLBProfilesClickCheck(game.state, game.view, 0, true);
}

TEST(SaveAllChanges, WritesEveryFileInOrderAndShowsSavingMeanwhile) {
    TStartedGame game(SmallFolder());
    ASSERT_TRUE(game.started);
    SelectEverything(game);

    ASSERT_TRUE(SaveAllChangesClick(game.state, game.view, kClock));

    EXPECT_TRUE(game.view.Messages.empty()) << game.view.Messages.front().Text;
    EXPECT_EQ(game.view.SaveAllChangesCaptionsShown,
              (std::vector<std::string>{"Saving...", "Save all changes"}));
    const std::string profile = Cp1252ToUtf8(game.state.Profiles[1].Name);
    EXPECT_TRUE(
        fs::exists(game.folder / ("ZR9-Saves/" + profile + "/Career 2008-12-20 14-05-09.bak")));
    EXPECT_NE(ReadBytes(game / "FrontEnd/zr9.ds"), ReadBytes(game / "FrontEnd/ZR9.bak"));
    EXPECT_NE(ReadBytes(game / "FrontEnd/Runtime.fxp"), ReadBytes(game / "FrontEnd/Runtime.bak"));
    EXPECT_NE(
        ReadBytes(game / "ZR9Man.ini").find("Sceneries:\r\n" + game.state.Sceneries[1].Folder),
        std::string::npos);
}

TEST(SaveAllChanges, SavingAgainWithTheSameChoiceGivesTheSameDatabaseAndScript) {
    TStartedGame game(SmallFolder());
    SelectEverything(game);
    ASSERT_TRUE(SaveAllChangesClick(game.state, game.view, kClock));
    const std::string database = ReadBytes(game / "FrontEnd/zr9.ds");
    const std::string script = ReadBytes(game / "FrontEnd/Runtime.fxp");

    // A fresh start reads what the first save wrote.
    TState again;
    PlainView againView;
    ASSERT_TRUE(RunStartup(again, againView, game.folder.Path()));
    ASSERT_TRUE(SaveAllChangesClick(again, againView, FixedClock({2008, 12, 20, 14, 6, 0})));

    EXPECT_EQ(ReadBytes(game / "FrontEnd/zr9.ds"), database);
    EXPECT_EQ(ReadBytes(game / "FrontEnd/Runtime.fxp"), script);
}

TEST(SaveAllChanges, NothingSelectedStillWritesTheDatabaseScriptAndSettingsOnly) {
    TGameFolderOptions options = SmallFolder();
    options.WithSaves = false;
    TStartedGame game(options);
    game.view.Messages.clear();  // the start-up's note that "ZR9-Saves" is missing

    ASSERT_TRUE(SaveAllChangesClick(game.state, game.view, kClock));

    EXPECT_TRUE(game.view.Messages.empty());
    EXPECT_EQ(ReadBytes(game / "ZR9Man.ini"),
              "ZR9 Manager INI file\r\n\r\nProfiles:\r\n\r\nSceneries:\r\n\r\nMissions:\r\n\r\n"
              "Runtime:\r\nSceneryBG\r\n");
    EXPECT_NE(
        ReadBytes(game / "FrontEnd/Runtime.fxp").find("//~AddonSceneryBG\r\n//~AddonSceneryBG"),
        std::string::npos);
    EXPECT_FALSE(fs::exists(game / "ZR9-Saves"));
}

TEST(SaveAllChanges, AGameWithoutMenuScriptGetsNone) {
    TGameFolderOptions options = SmallFolder();
    options.WithScript = false;
    TStartedGame game(options);

    ASSERT_TRUE(SaveAllChangesClick(game.state, game.view, kClock));

    EXPECT_FALSE(fs::exists(game / "FrontEnd/Runtime.fxp"));
    EXPECT_TRUE(fs::exists(game / "ZR9Man.ini"));
}

// The plan changes nothing in the state, and the save writes the plan's bytes: the dry run,
// which tells the plan, and the save cannot disagree. Afterwards the state holds what was
// written.
TEST(PlanSave, ChangesNothingAndIsWhatTheSaveWrites) {
    TStartedGame game(SmallFolder());
    ASSERT_TRUE(game.started);
    SelectEverything(game);
    const TDsDatabase database = game.state.Database;
    const TCareer career = game.state.Careers[1];

    const TSavePlan plan = PlanSave(game.state, kClock);

    EXPECT_TRUE(game.state.Database == database);
    EXPECT_TRUE(game.state.Careers[1] == career);
    ASSERT_EQ(plan.Careers.Writes.size(), 1u);
    ASSERT_TRUE(plan.Script);
    ASSERT_TRUE(SaveAllChangesClick(game.state, game.view, kClock));
    EXPECT_EQ(ReadBytes(plan.Database.Path), plan.Database.Bytes);
    EXPECT_EQ(ReadBytes(plan.Script->Path), plan.Script->Bytes);
    EXPECT_EQ(ReadBytes(plan.Settings.Path), plan.Settings.Bytes);
    EXPECT_EQ(ReadBytes(plan.Careers.Writes[0].Target.File), plan.Careers.Writes[0].Bytes);
    EXPECT_TRUE(game.state.Database == plan.Merged);
    EXPECT_TRUE(game.state.Careers[1] == plan.Careers.Writes[0].Career);
}

// Each of these stops the save before its first write: every file stays as it was.
TEST(SaveAllChanges, WhatCanBeCheckedBeforeWritingStopsTheSaveWithNothingWritten) {
    struct TCase {
        const char* name;
        TBrokenKind broken;
        std::function<void(TStartedGame&)> spoil;
        const char* reported;
    };
    const TCase cases[] = {
        {"database read only in part", TBrokenKind::DatabaseUnknownTag, [](TStartedGame&) {},
         "File was read only in part: reading stopped at byte"},
        {"more tracks than the track table holds", TBrokenKind::None,
         [](TStartedGame& game) {
             SelectEverything(game);
             game.state.Sceneries[1].TrackCount = 64;
             for (int s = 2; s <= 40; ++s) {
                 game.state.Sceneries[s] = game.state.Sceneries[1];
             }
             game.state.SceneryCount = 40;
         },
         "room for 2047 add-on tracks"},
        {"an old script block that never closes", TBrokenKind::None,
         [](TStartedGame& game) {
             test::WriteBytes(
                 game / "FrontEnd/Runtime.fxp",
                 ReadBytes(game / "FrontEnd/Runtime.fxp") + "//~DrivenKM\r\nText _x\r\n");
         },
         "//~DrivenKM"},
        {"a selected scenery moved away since the start-up", TBrokenKind::None,
         [](TStartedGame& game) {
             SelectEverything(game);
             const fs::path folder = game / "AddOns" / "Sceneries";
             const fs::path alps = folder / Cp1252ToUtf8(game.state.Sceneries[2].Folder);
             fs::rename(alps, game.folder / "moved away");
         },
         "is gone since ZR9 Manager read it, so nothing was saved"},
        {"a selected mission rewritten since the start-up", TBrokenKind::None,
         [](TStartedGame& game) {
             SelectEverything(game);
             const fs::path mission =
                 game / "AddOns" / "Missions" / Cp1252ToUtf8(game.state.Missions[1].FileName);
             test::WriteBytes(mission, ReadBytes(mission) + "more");
         },
         "has changed since ZR9 Manager read it"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TGameFolderOptions options = SmallFolder();
        options.Broken = c.broken;
        TStartedGame game(options);
        ASSERT_TRUE(game.started);
        c.spoil(game);
        game.view.Messages.clear();
        const auto before = SnapshotOf(game.folder.Path());

        EXPECT_FALSE(SaveAllChangesClick(game.state, game.view, kClock));

        ASSERT_EQ(game.view.Messages.size(), 1u);
        EXPECT_NE(game.view.Messages[0].Text.find(c.reported), std::string::npos)
            << game.view.Messages[0].Text;
        EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
        EXPECT_EQ(game.view.SaveAllChangesCaption, "Save all changes");
    }
}

// A start-up that failed, or that a malformed car file asked to end the tool, writes nothing:
// neither a save nor closing the window.
TEST(SaveAllChanges, NeverRunsOrSavesSettingsAfterAStartupThatDidNotComplete) {
    for (const TBrokenKind broken : {TBrokenKind::NoDatabase, TBrokenKind::CarUnknownTag}) {
        TGameFolderOptions options = SmallFolder();
        options.Broken = broken;
        TStartedGame game(options);
        const auto before = SnapshotOf(game.folder.Path());

        EXPECT_FALSE(SaveAllChangesClick(game.state, game.view, kClock));
        EXPECT_FALSE(FormClose(game.state, game.view));

        EXPECT_EQ(ChangedFiles(before, SnapshotOf(game.folder.Path())), std::vector<std::string>{});
    }
}

// A database larger than the tool reads would lock the player out of their choice: it is
// never written.
TEST(CheckReadableBack, RefusesOnlyAFileLargerThanTheToolReads) {
    const TPlannedFile file{"FrontEnd\\ZR9.ds", "/games/Zyrax 9/FrontEnd/zr9.ds", "0123456789"};
    CheckReadableBack(file, 10);

    const Error error = test::ErrorOf([&] { CheckReadableBack(file, 9); });

    EXPECT_EQ(error.Text(), "Range check error");
    EXPECT_EQ(error.File(), "/games/Zyrax 9/FrontEnd/zr9.ds");
    EXPECT_NE(error.Detail().find("would be 10 bytes, more than the 9"), std::string::npos)
        << error.Detail();
}

}  // namespace
}  // namespace zr9
