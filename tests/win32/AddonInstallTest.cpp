// "Install add-on from zip...", "Remove add-on" and a drop from Explorer on zr9man.exe's main
// window, through window messages: the lists follow the game folder without a restart.
#include <shlobj.h>

#include <algorithm>

#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "tests/win32/Win32Session.h"
#include "tools/gamegen/AddonArchives.h"

namespace zr9::test {

namespace {

namespace fs = std::filesystem;

// Whether every file the archive installs stands in the game folder with its bytes.
bool InstallsAsTheArchiveSays(const TWin32Session& session, const gamegen::TAddonArchive& archive) {
    return std::all_of(
        archive.Installs.begin(), archive.Installs.end(), [&session](const auto& file) {
            return ReadBytes(ResolveGamePath(session.Game.Path(), file.first)) == file.second;
        });
}

// The lines of `after` that `before` does not hold, by their place in `after`.
std::vector<int> AddedLines(const std::vector<std::wstring>& before,
                            const std::vector<std::wstring>& after) {
    std::vector<int> added;
    for (std::size_t line = 0; line < after.size(); ++line) {
        if (std::find(before.begin(), before.end(), after[line]) == before.end()) {
            added.push_back(static_cast<int>(line));
        }
    }
    return added;
}

// What Explorer hands a window that takes dropped files: the paths after a DROPFILES header,
// each ending in a zero, the list in one more. The window frees it with DragFinish.
HDROP DropOf(const std::vector<fs::path>& paths) {
    std::wstring names;
    for (const fs::path& path : paths) {
        names += path.wstring() + L'\0';
    }
    names += L'\0';
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

void Drop(TWin32Session& session, const std::vector<fs::path>& paths) {
    SendMessageW(session.Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(paths)), 0);
}

}  // namespace

// Installed, listed unchecked, checked and saved; while saved checked it stays; unchecked and
// saved, "Remove add-on" takes it out and the list loses its line.
TEST(Win32AddonInstallTest, AnInstalledArchiveIsListedUncheckedCanBeSavedAndRemovedAgain) {
    TWin32Session session;
    ASSERT_TRUE(session.Start());
    TempFolder downloads;
    const gamegen::TAddonArchive archive = gamegen::GoodAddonArchives().at(0);
    WriteBytes(downloads / archive.Name, archive.Bytes);
    HWND sceneries = session.Control(win32::CLBSceneries);
    const std::vector<std::wstring> before = CheckListLines(sceneries);
    HWND install = session.Program().MainWindow().CommandButton(CommandIndex("InstallAddon"));

    Click(install);  // the chooser cancelled
    EXPECT_TRUE(session.Desktop.Questions.empty());
    session.Desktop.ArchiveAnswer = (downloads / archive.Name).wstring();
    Click(install);  // answered No
    ASSERT_EQ(session.Desktop.Questions.size(), 1U);
    EXPECT_NE(session.Desktop.Questions[0].Text.find(L"Would install:"), std::wstring::npos)
        << PathToUtf8(session.Desktop.Questions[0].Text);
    EXPECT_EQ(CheckListLines(sceneries), before);

    session.Desktop.YesAnswer = true;
    Click(install);
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_TRUE(InstallsAsTheArchiveSays(session, archive));
    const std::vector<int> added = AddedLines(before, CheckListLines(sceneries));
    ASSERT_EQ(added.size(), 1U);
    ASSERT_EQ(CheckListLines(sceneries).size(), before.size() + 1);
    const int line = added[0];
    EXPECT_EQ(MarkOf(sceneries, line), win32::TMark::Unchecked);

    ClickCheckBox(sceneries, line);
    Click(session.Control(win32::SaveAllChanges));
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_NE(SettingsOf(session).find("Glacier"), std::string::npos) << SettingsOf(session);

    const fs::path folder = ResolveGamePath(session.Game.Path(), "AddOns\\Sceneries\\Glacier");
    session.Desktop.MenuChoice = L"Remove add-on";
    OpenContextMenu(session.Window(), sceneries, line);
    ASSERT_EQ(session.Desktop.Messages.size(), 1U);
    EXPECT_NE(session.Desktop.Messages[0].Text.find(L"is checked in the settings"),
              std::wstring::npos)
        << PathToUtf8(session.Desktop.Messages[0].Text);
    EXPECT_TRUE(fs::exists(folder));

    ClickCheckBox(sceneries, line);
    Click(session.Control(win32::SaveAllChanges));
    OpenContextMenu(session.Window(), sceneries, line);
    ASSERT_EQ(session.Desktop.Menus.size(), 2U);
    EXPECT_EQ(session.Desktop.Menus[1], std::vector<std::wstring>{L"Remove add-on"});
    EXPECT_EQ(session.Desktop.Messages.size(), 1U);
    EXPECT_EQ(session.Desktop.Questions.size(), 3U);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(CheckListLines(sceneries), before);
}

// Explorer's drop: the first zip archive or folder among what is dropped is installed after
// its preview; a drop of neither asks nothing. A folder chosen installs the same way.
TEST(Win32AddonInstallTest, AZipArchiveOrAFolderDroppedOrAFolderChosenIsInstalled) {
    TWin32Session session;
    ASSERT_TRUE(session.Start());
    EXPECT_NE(GetWindowLongPtrW(session.Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
    TempFolder downloads;
    const gamegen::TAddonArchive archive = gamegen::GoodAddonArchives().at(0);
    WriteBytes(downloads / archive.Name, archive.Bytes);
    WriteBytes(downloads / "readme.txt", "");
    WriteBytes(downloads / "Unpacked/Tundra/EditScenery.sc2", gamegen::SampleSceneryFile(7));
    WriteBytes(downloads / "Chosen/Steppe/EditScenery.sc2", gamegen::SampleSceneryFile(8));
    session.Desktop.YesAnswer = true;
    HWND sceneries = session.Control(win32::CLBSceneries);
    const std::size_t lines = CheckListLines(sceneries).size();

    Drop(session, {downloads / "readme.txt"});
    EXPECT_TRUE(session.Desktop.Questions.empty());

    Drop(session, {downloads / "readme.txt", downloads / archive.Name, downloads / "Unpacked"});
    EXPECT_EQ(session.Desktop.Questions.size(), 1U);
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_TRUE(InstallsAsTheArchiveSays(session, archive));
    EXPECT_FALSE(fs::exists(ResolveGamePath(session.Game.Path(), "AddOns\\Sceneries\\Tundra")));
    EXPECT_EQ(CheckListLines(sceneries).size(), lines + 1);

    Drop(session, {downloads / "Unpacked"});
    EXPECT_EQ(session.Desktop.Questions.size(), 2U);
    EXPECT_EQ(ReadBytes(ResolveGamePath(session.Game.Path(),
                                        "AddOns\\Sceneries\\Tundra\\EditScenery.sc2")),
              gamegen::SampleSceneryFile(7));
    EXPECT_EQ(CheckListLines(sceneries).size(), lines + 2);

    session.Desktop.AddonFolderAnswer = (downloads / "Chosen").wstring();
    Click(session.Program().MainWindow().CommandButton(CommandIndex("InstallAddonFolder")));
    EXPECT_EQ(session.Desktop.Questions.size(), 3U);
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_TRUE(fs::exists(
        ResolveGamePath(session.Game.Path(), "AddOns\\Sceneries\\Steppe\\EditScenery.sc2")));
    EXPECT_EQ(CheckListLines(sceneries).size(), lines + 3);
}

}  // namespace zr9::test
