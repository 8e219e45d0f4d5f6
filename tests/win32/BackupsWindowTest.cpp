// The backups window and "Restore career..." of zr9man.exe, through window messages: a
// restore asks, puts the backup back, keeps what it replaced, and the window follows.
#include "common/GameFiles.h"
#include "desktop/Commands.h"
#include "platform/GamePath.h"
#include "profiles/CareerFile.h"
#include "state/ListLines.h"
#include "tests/support/FolderListing.h"
#include "tests/win32/Win32Session.h"

namespace zr9::test {

namespace {

namespace fs = std::filesystem;

fs::path GameFile(const TWin32Session& session, const std::string& gameName) {
    return ResolveGamePath(session.Game.Path(), gameName);
}

std::wstring Cell(HWND list, int line, int column) {
    wchar_t text[512] = {};
    ListView_GetItemText(list, line, column, text, 512);
    return text;
}

// The first line of the backups window whose file starts with `file`; -1 when none does.
int LineOf(HWND list, const std::wstring& file) {
    for (int line = 0; line < ListView_GetItemCount(list); ++line) {
        if (Cell(list, line, 0).rfind(file, 0) == 0) {
            return line;
        }
    }
    return -1;
}

TEST(Win32BackupsWindowTest, RestoreCareerPutsBackTheBackupPickedAndKeepsTheCareerItReplaces) {
    TWin32Session session;
    ASSERT_TRUE(session.Start());
    const fs::path career = GameFile(session, CareerGameName(session.State().Profiles[1].Name));
    const std::string played = ReadBytes(career);
    HWND profiles = session.Control(win32::CLBProfiles);
    ClickCheckBox(profiles, ProfileLine(1));
    Click(session.Control(win32::SaveAllChanges));
    const std::string saved = ReadBytes(career);
    ASSERT_NE(saved, played);

    session.Desktop.MenuChoice = L"Restore career\u2026";
    OpenContextMenu(session.Window(), profiles, ProfileLine(1));
    ASSERT_EQ(session.Desktop.Menus.size(), 1U);
    EXPECT_EQ(session.Desktop.Menus[0], std::vector<std::wstring>{L"Restore career\u2026"});
    win32::TBackupsForm& backups = session.Program().BackupsWindow();
    ASSERT_TRUE(IsWindowVisible(backups.Handle()));
    EXPECT_FALSE(IsWindowEnabled(session.Window()));
    HWND list = backups.Control(win32::BackupList);
    HWND restore = backups.Control(win32::BackupRestore);
    // Only that profile's career backups: the one the save made.
    ASSERT_EQ(ListView_GetItemCount(list), 1);
    EXPECT_FALSE(IsWindowEnabled(restore));
    PickLine(list, 0);
    EXPECT_TRUE(IsWindowEnabled(restore));
    EXPECT_EQ(Cell(list, 0, 4), L"yes");

    // "No" writes nothing.
    Click(restore);
    ASSERT_EQ(session.Desktop.Questions.size(), 1U);
    const std::wstring& question = session.Desktop.Questions[0].Text;
    EXPECT_NE(question.find(L"Replaced:"), std::wstring::npos) << question;
    EXPECT_NE(question.find(L"Kept:"), std::wstring::npos) << question;
    EXPECT_EQ(session.Desktop.Questions[0].Owner, backups.Handle());
    EXPECT_EQ(ReadBytes(career), saved);

    session.Desktop.YesAnswer = true;
    Click(restore);
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_EQ(ReadBytes(career), played);
    EXPECT_EQ(CopiesIn(career.parent_path(), "Career ", saved), 1);
    // The window lists the backup the restore kept beside the one it put back.
    EXPECT_EQ(ListView_GetItemCount(list), 2);
    EXPECT_EQ(MarkOf(profiles, ProfileLine(1)), win32::TMark::Checked);
    EXPECT_EQ(TextOf(session.Control(win32::SaveStatusLine)), L"");

    Click(backups.Control(win32::BackupClose));
    EXPECT_FALSE(IsWindowVisible(backups.Handle()));
    EXPECT_TRUE(IsWindowEnabled(session.Window()));
}

TEST(Win32BackupsWindowTest, RestoringTheOriginalsUnchecksTheAddons) {
    TWin32Session session;
    ASSERT_TRUE(session.Start());
    const fs::path database = GameFile(session, kDatabaseFile);
    const std::string original = ReadBytes(GameFile(session, kDatabaseBackup));
    HWND sceneries = session.Control(win32::CLBSceneries);
    ClickCheckBox(sceneries, SceneryLine({true, 1}));
    Click(session.Control(win32::SaveAllChanges));
    const std::string saved = ReadBytes(database);
    ASSERT_NE(saved, original);

    Click(session.Program().MainWindow().CommandButton(CommandIndex("Backups")));
    win32::TBackupsForm& backups = session.Program().BackupsWindow();
    ASSERT_TRUE(IsWindowVisible(backups.Handle()));
    HWND list = backups.Control(win32::BackupList);
    const int oneTime = LineOf(list, L"FrontEnd\\ZR9.bak");
    ASSERT_GE(oneTime, 0);
    PickLine(list, oneTime);
    EXPECT_NE(TextOf(backups.Control(win32::BackupNote)).find(L"unchecks every add-on"),
              std::wstring::npos);
    session.Desktop.YesAnswer = true;
    Click(backups.Control(win32::BackupRestore));
    EXPECT_TRUE(session.Desktop.Messages.empty());

    EXPECT_EQ(ReadBytes(database), original);
    EXPECT_EQ(CopiesIn(database.parent_path(), "ZR9 ", saved), 1);
    EXPECT_EQ(session.State().Sceneries[1].Selected, 0);
    EXPECT_EQ(MarkOf(sceneries, SceneryLine({true, 1})), win32::TMark::Unchecked);
    // The settings hold the check marks shown: nothing waits to be saved.
    EXPECT_EQ(TextOf(session.Control(win32::SaveStatusLine)), L"");

    // The database the restore kept is listed, and putting it back undoes the restore.
    const int kept = LineOf(list, L"FrontEnd\\ZR9 ");
    ASSERT_GE(kept, 0);
    EXPECT_NE(Cell(list, kept, 1).find(L"kept by a restore"), std::wstring::npos);
    PickLine(list, kept);
    ASSERT_TRUE(IsWindowEnabled(backups.Control(win32::BackupRestore)));
    Click(backups.Control(win32::BackupRestore));
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_EQ(ReadBytes(database), saved);
}

}  // namespace

}  // namespace zr9::test
