// zr9man.exe's entry: its arguments, the folder dialog, the message loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/win32/Entry.h"
#include "gui/win32/FolderOfferWindow.h"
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

// This thread's window of the class.
HWND ThreadWindow(const std::wstring& windowClass) {
    return FindThreadWindow([&windowClass](HWND window) { return ClassOf(window) == windowClass; });
}

// Closes the program's main window once its message loop runs.
void CALLBACK CloseMainWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    if (HWND window = ThreadWindow(L"ZR9Main")) {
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

std::wstring StoredFolder() {
    wchar_t folder[MAX_PATH * 4] = {};
    DWORD size = sizeof folder;
    RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, L"LastGameFolder", RRF_RT_REG_SZ, nullptr, folder,
                 &size);
    return folder;
}

// While one lives, the program folders of the process are a scratch folder's, and the current
// folder one that holds no game.
class TPlayerOutsideTheGame {
  public:
    TPlayerOutsideTheGame() {
        for (const wchar_t* name : {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432"}) {
            const wchar_t* value = _wgetenv(name);
            saved_.emplace_back(name, value != nullptr ? value : L"");
            SetVariable(name, (Disk / "Program Files").wstring());
        }
        fs::current_path(Elsewhere.Path());
    }
    TPlayerOutsideTheGame(const TPlayerOutsideTheGame&) = delete;
    TPlayerOutsideTheGame& operator=(const TPlayerOutsideTheGame&) = delete;
    ~TPlayerOutsideTheGame() {
        fs::current_path(savedFolder_);
        for (const auto& [name, value] : saved_) {
            SetVariable(name, value);
        }
    }

    TempFolder Disk;
    TempFolder Elsewhere;

  private:
    static void SetVariable(const std::wstring& name, const std::wstring& value) {
        _wputenv((name + L"=" + value).c_str());
    }
    std::vector<std::pair<std::wstring, std::wstring>> saved_;
    fs::path savedFolder_ = fs::current_path();
};

// The folder offers shown, each by its lines, and what the player does at each, in turn.
struct TOfferScript {
    std::vector<std::vector<std::wstring>> Shown;
    std::vector<std::function<void(HWND offer)>> Answers;
};
TOfferScript* script = nullptr;

std::vector<std::wstring> ListLines(HWND list) {
    std::vector<std::wstring> lines;
    for (int line = 0; line < SendMessageW(list, LB_GETCOUNT, 0, 0); ++line) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, line, 0)),
                          L'\0');
        SendMessageW(list, LB_GETTEXT, line, reinterpret_cast<LPARAM>(text.data()));
        lines.push_back(text);
    }
    return lines;
}

// Answers an offer once it shows: the next answer of the script, or Cancel.
void CALLBACK AnswerOffer(HWND, UINT, UINT_PTR, DWORD) {
    HWND offer = ThreadWindow(L"ZR9FolderOffer");
    if (offer == nullptr || !IsWindowVisible(offer) || GetPropW(offer, L"answered") != nullptr) {
        return;
    }
    SetPropW(offer, L"answered", offer);
    script->Shown.push_back(ListLines(GetDlgItem(offer, win32::OfferFolders)));
    if (script->Shown.size() <= script->Answers.size()) {
        script->Answers[script->Shown.size() - 1](offer);
    } else {
        Click(GetDlgItem(offer, win32::OfferCancel));
    }
}

TEST(Win32EntryTest, OutsideAGameFolderTheFoldersFoundAreOfferedAndAWrongPickAsksAgain) {
    const RememberedFolder remembered;
    const TPlayerOutsideTheGame player;
    const fs::path game = player.Disk / "Program Files" / "Zyrax 9";
    gamegen::GenerateGameFolder(game, gamegen::DemoPreset());
    TRecordingDesktop desktop;
    desktop.FolderAnswer = player.Elsewhere.Path().wstring();
    TOfferScript answers;
    // Browsed to a folder without the game; then the game picked in the list.
    answers.Answers = {[](HWND offer) { Click(GetDlgItem(offer, win32::OfferBrowse)); },
                       [](HWND offer) {
                           SendDlgItemMessageW(offer, win32::OfferFolders, LB_SETCURSEL, 0, 0);
                           Click(GetDlgItem(offer, win32::OfferStart));
                       }};
    script = &answers;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, AnswerOffer);

    const int status = RunProgram({}, desktop);
    KillTimer(nullptr, timer);
    script = nullptr;

    EXPECT_EQ(status, 0);
    ASSERT_EQ(answers.Shown.size(), 2U);
    EXPECT_EQ(answers.Shown[0], std::vector<std::wstring>{game.wstring()});
    ASSERT_EQ(desktop.Messages.size(), 1U);
    EXPECT_EQ(desktop.Messages[0].Text, L"\"" + player.Elsewhere.Path().wstring() +
                                            L"\" is not the Zyrax 9 folder: it holds no "
                                            L"\"FrontEnd\\zr9.ds\". Pick the folder that holds "
                                            L"FrontEnd and ZR9_PC.exe.");
    EXPECT_TRUE(fs::exists(game / "FrontEnd" / "ZR9.bak"));  // the start-up ran there
    // and the window closed there, writing no settings: its player chose nothing
    EXPECT_FALSE(fs::exists(game / "ZR9Man.ini"));
    EXPECT_EQ(StoredFolder(), game.wstring());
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
