// "Save all changes", "Save && Run ZR9", the close and a failed start-up of zr9man.exe, on
// generated game folders.
#include <regex>

#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "state/ListLines.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/RunCli.h"
#include "tests/win32/Win32Session.h"

namespace zr9::test {

namespace {

namespace fs = std::filesystem;

TEST(Win32SaveTest, SaveAllChangesWritesWhatTheCommandLineWrites) {
    TWin32Session session;
    TempFolder cliGame;
    gamegen::GenerateGameFolder(cliGame.Path(), gamegen::DemoPreset());
    ASSERT_TRUE(session.Start());
    const TState& state = session.State();

    ClickCheckBox(session.Control(win32::CLBProfiles), 1);
    ClickCheckBox(session.Control(win32::CLBSceneries), kStockSceneryLines);
    ClickCheckBox(session.Control(win32::CLBSceneries), kStockSceneryLines + 2);
    ClickCheckBox(session.Control(win32::CLBMissions), 0);
    Click(session.Control(win32::r_Stats));
    Click(session.Control(win32::SaveAllChanges));
    EXPECT_EQ(TextOf(session.Control(win32::SaveAllChanges)), L"&Save all changes");
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_TRUE(IsWindowVisible(session.Window()));
    EXPECT_EQ(TextOf(session.Control(win32::SaveStatusLine)).rfind(L"Saved at ", 0), 0u);

    const std::string folder = PathToUtf8(cliGame.Path());
    ASSERT_EQ(
        RunCli({"-C", folder, "select", "--profile=" + Cp1252ToUtf8(state.Profiles[2].Name),
                "--scenery=" + Cp1252ToUtf8(state.Sceneries[1].Folder),
                "--scenery=" + Cp1252ToUtf8(state.Sceneries[3].Folder),
                "--mission=" + Cp1252ToUtf8(state.Missions[1].FileName), "--option=AdvancedStats"})
            .Status,
        0);
    ASSERT_EQ(RunCli({"-C", folder, "save"}).Status, 0);

    const TFolderSnapshot written = WithoutBackupTimes(SnapshotOf(session.Game.Path()));
    const TFolderSnapshot expected = WithoutBackupTimes(SnapshotOf(cliGame.Path()));
    EXPECT_EQ(ChangedFiles(expected, written), std::vector<std::string>{});
    EXPECT_TRUE(written.contains("ZR9-Saves/" + Cp1252ToUtf8(state.Profiles[2].Name) +
                                 "/Career (time).bak"));
}

TEST(Win32SaveTest, ASaveThatStopsSaysWhyAndLeavesTheWindowUsable) {
    // A database read only in part is never written back.
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.Broken = gamegen::TBrokenKind::DatabaseUnknownTag;
    TWin32Session session(options);
    ASSERT_TRUE(session.Start());
    const TFolderSnapshot before = SnapshotOf(session.Game.Path());
    session.Desktop.Messages.clear();  // the start-up's warning about the database

    for (const int button : {win32::SaveAllChanges, win32::SaveAndRunZR9}) {
        Click(session.Control(button));
        ASSERT_EQ(session.Desktop.Messages.size(), 1u) << button;
        EXPECT_EQ(session.Desktop.Messages[0].Caption, L"ZR9 Manager");
        EXPECT_EQ(session.Desktop.Messages[0].Owner, session.Window());
        session.Desktop.Messages.clear();
        EXPECT_EQ(TextOf(session.Control(win32::SaveAllChanges)), L"&Save all changes");
        EXPECT_TRUE(IsWindowVisible(session.Window()));
        EXPECT_NE(TextOf(session.Control(win32::SaveStatusLine)).rfind(L"Saved", 0), 0u);
    }
    EXPECT_TRUE(session.Desktop.Opened.empty());
    EXPECT_EQ(ChangedFiles(before, SnapshotOf(session.Game.Path())), std::vector<std::string>{});

    // Still usable: a pick shows its details.
    PickLine(session.Control(win32::CLBSceneries), kStockSceneryLines);
    EXPECT_EQ(SendMessageW(session.Control(win32::LBTracks), LB_GETCOUNT, 0, 0),
              session.State().Sceneries[1].TrackCount);
}

TEST(Win32SaveTest, SaveAndRunOpensTheGameThroughTheShellOrSaysWhyNot) {
    struct TCase {
        bool WithProgramFile;
        bool Refused;
        std::wstring Message;  // empty: the game starts and the window closes
    };
    const std::vector<TCase> cases{
        {true, false, L""},
        {false, false, L"ZR9_PC.exe was not found in"},
        {true, true, L"Windows could not start"},
    };
    for (const TCase& start : cases) {
        TWin32Session session;
        if (start.WithProgramFile) {
            WriteBytes(session.Game / "ZR9_PC.exe", "");
        }
        session.Desktop.RefuseOpen = start.Refused;
        ASSERT_TRUE(session.Start());
        ClickCheckBox(session.Control(win32::CLBSceneries), kStockSceneryLines + 1);
        const HWND window = session.Window();

        Click(session.Control(win32::SaveAndRunZR9));

        // The save came first and stays.
        EXPECT_NE(SettingsOf(session).find("Sceneries:\r\n" + session.State().Sceneries[2].Folder),
                  std::string::npos);
        if (start.Message.empty()) {
            EXPECT_TRUE(session.Desktop.Messages.empty());
            ASSERT_EQ(session.Desktop.Opened.size(), 1u);
            EXPECT_EQ(fs::path(session.Desktop.Opened[0]), session.Game / "ZR9_PC.exe");
            EXPECT_FALSE(IsWindow(window));
        } else {
            ASSERT_EQ(session.Desktop.Messages.size(), 1u);
            EXPECT_NE(session.Desktop.Messages[0].Text.find(start.Message), std::wstring::npos)
                << PathToUtf8(session.Desktop.Messages[0].Text);
            EXPECT_TRUE(IsWindowVisible(window));
        }
    }
}

TEST(Win32SaveTest, ClosingTheWindowRemembersTheCheckMarks) {
    TWin32Session session;
    ASSERT_TRUE(session.Start());
    const TFolderSnapshot before = SnapshotOf(session.Game.Path());
    ClickCheckBox(session.Control(win32::CLBSceneries), kStockSceneryLines + 1);
    const HWND window = session.Window();

    SendMessageW(window, WM_CLOSE, 0, 0);

    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(ChangedFiles(before, SnapshotOf(session.Game.Path())),
              std::vector<std::string>{"ZR9Man.ini"});
    EXPECT_NE(SettingsOf(session).find("Sceneries:\r\n" + session.State().Sceneries[2].Folder),
              std::string::npos);
}

// zr9man-cli chooses while the window is open and its player changes a check mark: closing
// asks whose choices stay, and keeps the answer.
TEST(Win32SaveTest, ClosingAfterTheCommandLineChoseAsksWhoseChoicesStay) {
    for (const bool windowsKept : {false, true}) {
        SCOPED_TRACE(windowsKept ? "the window's" : "the file's");
        TWin32Session session;
        ASSERT_TRUE(session.Start());
        ClickCheckBox(session.Control(win32::CLBSceneries), kStockSceneryLines + 1);
        ASSERT_EQ(
            RunCli({"-C", PathToUtf8(session.Game.Path()), "select", "--all-missions"}).Status, 0);
        const std::string chosenByTheCommandLine = SettingsOf(session);
        session.Desktop.YesAnswer = windowsKept;

        SendMessageW(session.Window(), WM_CLOSE, 0, 0);

        ASSERT_EQ(session.Desktop.Questions.size(), 1u);
        EXPECT_NE(session.Desktop.Questions[0].Text.find(L"ZR9Man.ini was changed by another"),
                  std::wstring::npos);
        EXPECT_EQ(SettingsOf(session) == chosenByTheCommandLine, !windowsKept);
        EXPECT_EQ(SettingsOf(session).find(
                      "Sceneries:\r\n" + session.State().Sceneries[2].Folder) != std::string::npos,
                  windowsKept);
    }
}

TEST(Win32SaveTest, AFailedStartUpSaysWhyAndEndsWithoutWritingTheSettings) {
    for (const auto broken :
         {gamegen::TBrokenKind::NoDatabase, gamegen::TBrokenKind::CarUnknownTag}) {
        gamegen::TGameFolderOptions options = gamegen::DemoPreset();
        options.Broken = broken;
        TWin32Session session(options);
        const HWND window = session.Window();

        EXPECT_FALSE(session.Start()) << gamegen::BrokenKindName(broken);

        ASSERT_FALSE(session.Desktop.Messages.empty());
        EXPECT_EQ(session.Desktop.Messages.back().Owner, window);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(fs::exists(session.Game / "ZR9Man.ini"));
    }
}

}  // namespace

}  // namespace zr9::test
