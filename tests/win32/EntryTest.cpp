// zr9man.exe's entry: its arguments, the folder dialog, the message loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/win32/Entry.h"
#include "platform/WideText.h"
#include "tests/win32/Win32Session.h"

namespace zr9::test {

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kSettingsKey[] = L"Software\\zr9man\\zr9man";

// The folder remembered for the player, cleared before a test and after it.
class RememberedFolder {
  public:
    RememberedFolder() { Clear(); }
    RememberedFolder(const RememberedFolder&) = delete;
    RememberedFolder& operator=(const RememberedFolder&) = delete;
    ~RememberedFolder() { Clear(); }

  private:
    static void Clear() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"LastGameFolder"); }
};

// Closes the program's main window once its message loop runs.
void CALLBACK CloseMainWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    if (HWND window = FindWindowW(L"ZR9Main", nullptr)) {
        KillTimer(nullptr, timer);
        SendMessageW(window, WM_CLOSE, 0, 0);
    }
}

// The program run with `arguments` after its name; its main window closed as soon as it is up.
int RunProgram(const std::vector<std::wstring>& arguments, TRecordingDesktop& desktop) {
    std::vector<std::string> line{"zr9man"};
    for (const std::wstring& argument : arguments) {
        line.push_back(Utf8FromWideLossy(argument));
    }
    SetTimer(nullptr, 0, 50, CloseMainWindow);
    const int status = win32::RunDesktopProgram(ReadStartRequest(line), desktop.Services());
    // A timer left from a run that never reached its loop must not close the next one early.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
    return status;
}

TEST(Win32EntryTest, TheFolderDialogRemembersThePickAndCancellingEndsTheProgram) {
    const RememberedFolder remembered;
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    TRecordingDesktop desktop;

    desktop.FolderAnswer = game.Path().wstring();
    EXPECT_EQ(RunProgram({L"--choose-folder"}, desktop), 0);
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "ZR9.bak"));  // the start-up ran there
    // and the window closed there, writing no settings: its player chose nothing
    EXPECT_FALSE(fs::exists(game / "ZR9Man.ini"));

    // The next time the dialog opens at the last pick; cancelling it ends the program.
    desktop.FolderAnswer.clear();
    EXPECT_EQ(RunProgram({L"--choose-folder"}, desktop), 0);
    EXPECT_EQ(desktop.FolderDialogStarts, (std::vector<std::wstring>{L"", game.Path().wstring()}));
    EXPECT_TRUE(desktop.Messages.empty());
}

TEST(Win32EntryTest, AnArgumentItDoesNotKnowShowsTheUsage) {
    TRecordingDesktop desktop;
    EXPECT_EQ(RunProgram({L"--choose"}, desktop), 2);
    ASSERT_EQ(desktop.Messages.size(), 1U);
    EXPECT_EQ(desktop.Messages[0].Text, L"Usage: zr9man [-C GAMEFOLDER | --choose-folder]");
    EXPECT_TRUE(desktop.FolderDialogStarts.empty());
}

}  // namespace

}  // namespace zr9::test
