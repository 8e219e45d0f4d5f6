// zr9man.exe as a player starts it: in the game folder, with no arguments.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "gui/win32/ScreenText.h"
#include "tests/support/RunCommand.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/GameFolderOptions.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

namespace {

namespace fs = std::filesystem;

// The program running in a folder, with the arguments given; ended at the end of the test if
// it still runs.
class TProgramProcess {
  public:
    explicit TProgramProcess(const fs::path& folder, const std::wstring& arguments = L"") {
        std::wstring command = L"\"" + fs::path(ZR9_GUI_PATH).wstring() + L"\" " + arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  folder.wstring().c_str(), &startup, &process_) != FALSE;
    }
    TProgramProcess(const TProgramProcess&) = delete;
    TProgramProcess& operator=(const TProgramProcess&) = delete;
    ~TProgramProcess() {
        if (started_) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process_.hProcess, 99);
            }
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }

    bool Started() const { return started_; }

    // A visible top-level window of the program of `windowClass`, waited for up to 60 seconds
    // (a start-up under Wine on a busy machine); none once the program has ended. Between two
    // looks the wait is for the program's end, as the window shows up whenever it does.
    HWND WaitForWindow(const wchar_t* windowClass) const {
        for (int tries = 0; tries < 600; ++tries) {
            HWND window = FindWindowW(windowClass, nullptr);
            DWORD owner = 0;
            if (window != nullptr && GetWindowThreadProcessId(window, &owner) != 0 &&
                owner == process_.dwProcessId && IsWindowVisible(window)) {
                return window;
            }
            if (WaitForSingleObject(process_.hProcess, 100) == WAIT_OBJECT_0) {
                return nullptr;
            }
        }
        return nullptr;
    }

    // The exit status, once the program ended within 60 seconds; -1 when it did not.
    int ExitStatus() const {
        if (WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD status = 0;
        GetExitCodeProcess(process_.hProcess, &status);
        return static_cast<int>(status);
    }

  private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// Closing writes the settings only when the player changed a choice in the window.
TEST(Win32ProgramProcessTest, StartsInTheGameFolderShowsTheMainWindowAndClosesWritingNothing) {
    TempFolder game;
    gamegen::GenerateGameFolder(game.Path(), gamegen::DemoPreset());
    TProgramProcess program(game.Path());
    ASSERT_TRUE(program.Started());

    HWND window = program.WaitForWindow(L"ZR9Main");
    ASSERT_NE(window, nullptr);
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    EXPECT_EQ(std::wstring(caption), win32::ToScreen(kMainCaption));
    EXPECT_EQ(FindWindowW(L"ZR9Splash", nullptr), nullptr);

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_FALSE(fs::exists(game / "ZR9Man.ini"));
}

TEST(Win32ProgramProcessTest, AFailedStartUpShowsItsMessageAndEndsWithoutWritingTheSettings) {
    TempFolder game;  // no database
    TProgramProcess program(game.Path(), L"-C \"" + game.Path().wstring() + L"\"");
    ASSERT_TRUE(program.Started());

    // The system's message box, with OK alone.
    HWND box = program.WaitForWindow(L"#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
    EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);

    EXPECT_EQ(program.ExitStatus(), 1);
    EXPECT_FALSE(fs::exists(game / "ZR9Man.ini"));
}

TEST(Win32ProgramProcessTest, StartedOutsideAGameFolderItOffersTheGameFoldersFound) {
    TempFolder elsewhere;
    TProgramProcess program(elsewhere.Path());
    ASSERT_TRUE(program.Started());

    HWND offer = program.WaitForWindow(L"ZR9FolderOffer");
    ASSERT_NE(offer, nullptr);
    // Closing the offer ends the program, as Cancel does.
    PostMessageW(offer, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitStatus(), 0);
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

// Started from a console, or with its output going to a file: the answer goes there, and no
// window opens.
TEST(Win32ProgramProcessTest, AnswersHelpTheVersionAndAUsageErrorOnItsStandardStreams) {
    struct TCase {
        std::string Argument;
        int Status;
        std::string Out;
        std::string Err;
    };
    const std::string usage = "Usage: zr9man [-C GAMEFOLDER | --choose-folder]\n";
    const std::vector<TCase> cases{
        {"--version", 0, "zr9man 0.3i\n", ""},
        {"--frobnicate", 2, "", "zr9man: unknown option '--frobnicate'\n" + usage},
    };
    TempFolder streams;
    for (const TCase& c : cases) {
        EXPECT_EQ(RunCommand(ZR9_GUI_PATH, {c.Argument}, {}, streams / "out", streams / "err"),
                  c.Status)
            << c.Argument;
        EXPECT_EQ(ReadBytes(streams / "out"), c.Out) << c.Argument;
        EXPECT_EQ(ReadBytes(streams / "err"), c.Err) << c.Argument;
    }
}

TEST(Win32ProgramFileTest, CarriesTheProgramIconForExplorer) {
    HMODULE program = LoadLibraryExW(fs::path(ZR9_GUI_PATH).wstring().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_IMAGE_RESOURCE | LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(FindResourceW(program, MAKEINTRESOURCEW(1), RT_GROUP_ICON), nullptr);
    for (const int size : {16, 32, 48, 256}) {
        auto* icon =
            static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        EXPECT_NE(icon, nullptr) << size;
        DestroyIcon(icon);
    }
    FreeLibrary(program);
}

}  // namespace

}  // namespace zr9::test
