// The main window of zr9man.exe driven from the keyboard alone under Wine, with key messages
// through the program's own message handling, and read through MSAA as a screen reader reads it.
#include <oleacc.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <tuple>

#include "desktop/KeyboardAccess.h"
#include "platform/WideText.h"
#include "state/ListLines.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/win32/Win32Session.h"

namespace zr9::test {

namespace {

// Hands every message waiting on the thread to the program, as its loop does.
void Pump(win32::DesktopProgram& program) {
    MSG message;
    for (int bound = 0; bound < 100000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
         ++bound) {
        program.Dispatch(message);
    }
}

// A key pressed and released on the control with the focus while the modifiers are held.
void Press(win32::DesktopProgram& program, UINT key, const std::vector<int>& held = {}) {
    BYTE saved[256] = {};
    GetKeyboardState(saved);
    BYTE state[256] = {};
    std::memcpy(state, saved, sizeof state);
    bool alt = false;
    for (const int modifier : held) {
        // Held on the left, as a keyboard holds it.
        state[modifier] |= 0x80;
        state[modifier == VK_SHIFT     ? VK_LSHIFT
              : modifier == VK_CONTROL ? VK_LCONTROL
                                       : VK_LMENU] |= 0x80;
        alt = alt || modifier == VK_MENU;
    }
    SetKeyboardState(state);
    HWND target = GetFocus() != nullptr ? GetFocus() : program.MainWindow().Handle();
    const LPARAM down = 1 | (alt ? 1 << 29 : 0);
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    Pump(program);
    PostMessageW(GetFocus() != nullptr ? GetFocus() : target, alt ? WM_SYSKEYUP : WM_KEYUP, key,
                 down | static_cast<LPARAM>(0xC0000000u));
    Pump(program);
    SetKeyboardState(saved);
}

int FocusId() {
    return GetDlgCtrlID(GetFocus());
}

class Win32KeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session.Start()) << (session.Desktop.Messages.empty()
                                             ? std::string()
                                             : Utf8FromWideLossy(session.Desktop.Messages[0].Text));
        Pump(session.Program());
    }
    void Press(UINT key, const std::vector<int>& held = {}) {
        test::Press(session.Program(), key, held);
    }
    int Page() { return TabCtrl_GetCurSel(session.Control(win32::PageControl1)); }

    TWin32Session session;
};

}  // namespace

TEST_F(Win32KeyboardTest, TheFirstControlHasTheFocusAtStartUp) {
    EXPECT_EQ(GetFocus(), session.Control(win32::CLBProfiles));
}

TEST_F(Win32KeyboardTest, TabFollowsTheScreen) {
    const auto added = [this](const char* name) {
        return GetDlgCtrlID(session.Program().MainWindow().CommandButton(CommandIndex(name)));
    };
    const std::vector<int> column{
        win32::CLBProfiles,          win32::R_SceneryBG, win32::R_WriteKM,   win32::r_Stats,
        win32::Cheat_AllCarsTracks,  win32::ScAll,       win32::ScNone,      win32::SaveAllChanges,
        win32::SaveAndRunZR9,        added("Preview"),   added("Backups"),   added("InstallAddon"),
        added("InstallAddonFolder"), win32::About,       win32::PageControl1};
    const std::vector<std::pair<TPage, std::vector<int>>> pages{
        {TPage::Sceneries, {win32::CLBSceneries, win32::LBTracks}},
        {TPage::Cars, {win32::CBCars, win32::ListCars2}},
        {TPage::Missions, {win32::CLBMissions, win32::TWMissions}},
    };
    for (const auto& [page, controls] : pages) {
        session.Program().MainWindow().ShowPage(static_cast<int>(page));
        std::vector<int> expected = column;
        expected.insert(expected.end(), controls.begin(), controls.end());
        SetFocus(session.Control(win32::CLBProfiles));
        std::vector<int> visited{FocusId()};
        for (std::size_t step = 1; step < expected.size(); ++step) {
            Press(VK_TAB);
            visited.push_back(FocusId());
        }
        EXPECT_EQ(visited, expected);
        Press(VK_TAB);
        EXPECT_EQ(FocusId(), expected.front());
        Press(VK_TAB, {VK_SHIFT});
        EXPECT_EQ(FocusId(), expected.back());
    }
}

TEST_F(Win32KeyboardTest, PagesChangeWithCtrlTabAndCtrlPageKeysWhereverTheFocusIs) {
    struct TCase {
        int Focus;
        UINT Key;
        std::vector<int> Held;
        TPage Shown;
    };
    const std::vector<TCase> cases{
        {win32::CLBProfiles, VK_TAB, {VK_CONTROL}, TPage::Missions},
        {win32::SaveAllChanges, VK_TAB, {VK_CONTROL}, TPage::Cars},
        {win32::R_WriteKM, VK_TAB, {VK_CONTROL, VK_SHIFT}, TPage::Missions},
        {win32::CLBMissions, VK_PRIOR, {VK_CONTROL}, TPage::Sceneries},
        {win32::LBTracks, VK_NEXT, {VK_CONTROL}, TPage::Missions},
        {win32::PageControl1, VK_NEXT, {VK_CONTROL}, TPage::Cars},
    };
    for (const TCase& press : cases) {
        SetFocus(session.Control(press.Focus));
        Press(press.Key, press.Held);
        EXPECT_EQ(Page(), static_cast<int>(press.Shown)) << press.Focus;
        EXPECT_TRUE(IsWindowVisible(session.Control(press.Shown == TPage::Cars ? win32::CBCars
                                                    : press.Shown == TPage::Sceneries
                                                        ? win32::CLBSceneries
                                                        : win32::CLBMissions)));
        // A control of a page now hidden leaves the focus to the tabs.
        EXPECT_TRUE(IsWindowVisible(GetFocus())) << press.Focus;
    }
}

TEST_F(Win32KeyboardTest, EveryAccessKeyReachesItsControl) {
    const auto alt = [this](char key) {
        SetFocus(session.Control(win32::CLBProfiles));
        Press(static_cast<UINT>(key), {VK_MENU});
    };
    // The pages by their tabs' keys.
    for (std::size_t page = 0; page < kPageAccessKeys.size(); ++page) {
        alt(kPageAccessKeys[page]);
        EXPECT_EQ(Page(), static_cast<int>(page));
        EXPECT_EQ(FocusId(), win32::PageControl1);
    }
    // A list's label gives the focus to the list.
    const std::vector<std::tuple<TPage, char, int>> lists{
        {TPage::Cars, 'V', win32::CBCars},
        {TPage::Cars, 'U', win32::ListCars2},
        {TPage::Sceneries, 'L', win32::CLBSceneries},
        {TPage::Sceneries, 'T', win32::LBTracks},
        {TPage::Missions, 'I', win32::CLBMissions},
        {TPage::Missions, 'K', win32::TWMissions},
    };
    for (const auto& [page, key, list] : lists) {
        session.Program().MainWindow().ShowPage(static_cast<int>(page));
        alt(key);
        EXPECT_EQ(FocusId(), list) << key;
    }
    SetFocus(session.Control(win32::R_WriteKM));
    Press('P', {VK_MENU});
    EXPECT_EQ(FocusId(), win32::CLBProfiles);

    // An option box toggles; a button is pressed.
    alt('G');
    EXPECT_FALSE(session.State().Options.SceneryBG);
    alt('Y');
    EXPECT_FALSE(session.State().Options.BuyAllCarsTracks);
    session.Program().MainWindow().ShowPage(static_cast<int>(TPage::Sceneries));
    alt('E');
    EXPECT_NE(session.State().Sceneries[1].Selected, 0);
    alt('O');
    EXPECT_EQ(session.State().Sceneries[1].Selected, 0);
    alt('A');
    EXPECT_TRUE(IsWindowVisible(session.Program().AboutBox().Handle()));
    ShowWindow(session.Program().AboutBox().Handle(), SW_HIDE);
    alt('S');
    EXPECT_EQ(TextOf(session.Control(win32::SaveStatusLine)).rfind(L"Saved at ", 0), 0u);
    WriteBytes(session.Game / "ZR9_PC.exe", "");
    alt('R');
    EXPECT_EQ(session.Desktop.Opened.size(), 1u);
}

// Every caption that marks a key, as the window shows it: no two mark the same.
TEST_F(Win32KeyboardTest, NoTwoAccessKeysOfTheWindowClash) {
    std::vector<std::wstring> captions;
    const auto collect = [](HWND control, LPARAM found) -> BOOL {
        wchar_t name[32] = {};
        GetClassNameW(control, name, 32);
        const auto style = GetWindowLongPtrW(control, GWL_STYLE);
        const bool marks = (std::wstring(name) == L"Button" || std::wstring(name) == L"BUTTON") ||
                           ((std::wstring(name) == L"Static" || std::wstring(name) == L"STATIC") &&
                            (style & SS_NOPREFIX) == 0);
        if (marks) {
            reinterpret_cast<std::vector<std::wstring>*>(found)->push_back(TextOf(control));
        }
        return TRUE;
    };
    EnumChildWindows(session.Window(), collect, reinterpret_cast<LPARAM>(&captions));
    HWND tabs = session.Control(win32::PageControl1);
    for (int page = 0; page < TabCtrl_GetItemCount(tabs); ++page) {
        wchar_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        TabCtrl_GetItem(tabs, page, &item);
        captions.emplace_back(text);
    }
    std::map<wchar_t, std::wstring> keys;
    for (const std::wstring& caption : captions) {
        for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
            if (caption[at] == L'&' && caption[at + 1] != L'&') {
                const auto [clash, added] = keys.emplace(towupper(caption[at + 1]), caption);
                EXPECT_TRUE(added)
                    << "a caption has the key of another: " << static_cast<char>(clash->first);
                break;
            }
            if (caption[at] == L'&') {
                ++at;
            }
        }
    }
    EXPECT_EQ(keys.size(),
              MainWindowTabOrder(StandardCommands()).size() - 1 + kPageAccessKeys.size());
}

TEST_F(Win32KeyboardTest, CtrlSSavesWhatAClickSavesAndLeavesTheFocus) {
    TWin32Session clicked;
    ASSERT_TRUE(clicked.Start());
    for (TWin32Session* each : {&clicked, &session}) {
        ClickCheckBox(each->Control(win32::CLBProfiles), 1);
        ClickCheckBox(each->Control(win32::CLBSceneries), kStockSceneryLines);
    }
    Click(clicked.Control(win32::SaveAllChanges));
    SetFocus(session.Control(win32::LBTracks));
    Press('S', {VK_CONTROL});
    EXPECT_EQ(FocusId(), win32::LBTracks);
    EXPECT_TRUE(session.Desktop.Messages.empty());
    EXPECT_EQ(ChangedFiles(WithoutBackupTimes(SnapshotOf(clicked.Game.Path())),
                           WithoutBackupTimes(SnapshotOf(session.Game.Path()))),
              std::vector<std::string>{});
}

TEST_F(Win32KeyboardTest, F1ShowsTheAboutBoxAndEscapeGivesTheFocusBack) {
    HWND about = session.Program().AboutBox().Handle();
    for (const int opener : {win32::LBTracks, win32::R_SceneryBG}) {
        SetFocus(session.Control(opener));
        Press(VK_F1);
        ASSERT_TRUE(IsWindowVisible(about));
        SetFocus(about);
        Press(VK_ESCAPE);
        EXPECT_FALSE(IsWindowVisible(about));
        EXPECT_EQ(FocusId(), opener);
    }
}

TEST(Win32KeyboardMessageBoxTest, AMessageBoxClosedByEscapeGivesTheFocusBack) {
    TempFolder game;
    gamegen::TGameFolderOptions options = gamegen::DemoPreset();
    options.Broken = gamegen::TBrokenKind::DatabaseUnknownTag;  // a save fails
    gamegen::GenerateGameFolder(game.Path(), options);
    std::vector<std::wstring> captions;
    win32::TDesktopServices desktop = win32::SystemDesktop();
    desktop.ShowMessageBox = [&captions](HWND owner, const std::wstring& text,
                                         const std::wstring& caption) {
        captions.push_back(caption);
        // Escape on the box once it shows.
        const UINT_PTR timer = SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR, DWORD) {
            PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
        });
        win32::SystemDesktop().ShowMessageBox(owner, text, caption);
        KillTimer(nullptr, timer);
    };
    SystemClock clock;
    win32::DesktopProgram program(desktop, clock);
    ASSERT_TRUE(program.Start(game.Path()));
    Pump(program);
    captions.clear();  // the start-up's warning about the database
    SetFocus(program.MainWindow().Control(win32::CLBSceneries));
    Press(program, 'S', {VK_CONTROL});
    EXPECT_EQ(captions, std::vector<std::wstring>{L"ZR9 Manager"});
    EXPECT_EQ(FocusId(), win32::CLBSceneries);
}

// What MSAA reads of each control of the tab order: its name.
TEST_F(Win32KeyboardTest, EveryControlHasTheNameAScreenReaderReads) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::vector<std::pair<int, std::wstring>> named{
        {win32::CLBProfiles, L"Player profiles"},
        {win32::R_SceneryBG, L"Scenery images in menu"},
        {win32::SaveAllChanges, L"Save all changes"},
        {win32::CLBSceneries, L"Available sceneries"},
        {win32::LBTracks, L"Scenery tracks"},
        {win32::ListCars2, L"Cars menu order"},
        {win32::TWMissions, L"Stock missions"},
        {win32::PageControl1, L"Pages"},
    };
    const std::vector<int> others{win32::R_WriteKM, win32::r_Stats,    win32::Cheat_AllCarsTracks,
                                  win32::ScAll,     win32::ScNone,     win32::About,
                                  win32::CBCars,    win32::CLBMissions};
    const auto nameOf = [this](int id) {
        IAccessible* accessible = nullptr;
        EXPECT_EQ(AccessibleObjectFromWindow(session.Control(id), static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&accessible)),
                  S_OK)
            << id;
        std::wstring name;
        if (accessible != nullptr) {
            VARIANT self{};
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            BSTR text = nullptr;
            if (accessible->get_accName(self, &text) == S_OK && text != nullptr) {
                name = text;
                SysFreeString(text);
            }
            accessible->Release();
        }
        return name;
    };
    for (const auto& [id, name] : named) {
        EXPECT_EQ(nameOf(id), name) << id;
    }
    for (const int id : others) {
        EXPECT_FALSE(nameOf(id).empty()) << id;
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
}

}  // namespace zr9::test
