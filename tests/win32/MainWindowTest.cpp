// The main window of zr9man.exe, driven with window messages on a generated game folder.
#include <tuple>

#include "app/InfoPanes.h"
#include "app/Startup.h"
#include "gui/win32/InfoBoxes.h"
#include "gui/win32/ScreenText.h"
#include "state/ListLines.h"
#include "tests/win32/Win32Session.h"
#include "view/PlainView.h"

namespace zr9::test {

namespace {

using win32::TMark;

class Win32MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(session.Start()); }

    // The marks of the lines of a check list, from `first` on.
    std::vector<TMark> Marks(HWND list, int first = 0) {
        std::vector<TMark> marks;
        for (int line = first; line < ListView_GetItemCount(list); ++line) {
            marks.push_back(MarkOf(list, line));
        }
        return marks;
    }

    TWin32Session session;
};

TEST_F(Win32MainWindowTest, ShowsTheCatalogueWithTheCaptionsOfTheWindows) {
    EXPECT_EQ(TextOf(session.Window()), win32::ToScreen(kMainCaption));
    EXPECT_TRUE(IsWindowVisible(session.Window()));
    EXPECT_EQ(session.Program().View().Splash(), nullptr);
    EXPECT_TRUE(session.Desktop.Messages.empty());

    // The client area at the window's DPI: 501 high, and 712 wide unless the screen's font
    // needs a wider column.
    RECT client{};
    GetClientRect(session.Window(), &client);
    const UINT dpi = GetDpiForWindow(session.Window());
    EXPECT_EQ(client.bottom, MulDiv(501, static_cast<int>(dpi), 96));
    EXPECT_GE(client.right, MulDiv(712, static_cast<int>(dpi), 96));

    HWND tabs = session.Control(win32::PageControl1);
    EXPECT_EQ(TabCtrl_GetItemCount(tabs), 3);
    EXPECT_EQ(TabCtrl_GetCurSel(tabs), static_cast<int>(TPage::Sceneries));
    EXPECT_TRUE(IsWindowVisible(session.Control(win32::CLBSceneries)));
    EXPECT_FALSE(IsWindowVisible(session.Control(win32::CBCars)));

    const TState& state = session.State();
    const std::vector<std::wstring> sceneries =
        CheckListLines(session.Control(win32::CLBSceneries));
    ASSERT_EQ(sceneries.size(), static_cast<std::size_t>(kStockSceneryLines + state.SceneryCount));
    for (int scenery = 1; scenery <= state.SceneryCount; ++scenery) {
        EXPECT_EQ(sceneries[static_cast<std::size_t>(kStockSceneryLines + scenery - 1)],
                  win32::ToScreen(" " + state.Sceneries[scenery].Name));
    }
    EXPECT_EQ(Marks(session.Control(win32::CLBSceneries)).front(), TMark::Grayed);
    const std::vector<std::wstring> profiles = CheckListLines(session.Control(win32::CLBProfiles));
    ASSERT_EQ(profiles.size(), static_cast<std::size_t>(state.ProfileCount));
    EXPECT_EQ(profiles[0], win32::ToScreen(state.Profiles[1].Name));
    EXPECT_EQ(CheckListLines(session.Control(win32::CLBMissions)).size(),
              static_cast<std::size_t>(state.MissionCount));

    HWND cars = session.Control(win32::CBCars);
    EXPECT_EQ(SendMessageW(cars, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(state.CarList.size()));
    EXPECT_EQ(SendMessageW(cars, CB_GETCURSEL, 0, 0), 0);
    // Dropped down, its list shows 28 lines.
    ClickTab(tabs, static_cast<int>(TPage::Cars));
    SendMessageW(cars, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO dropDown{};
    dropDown.cbSize = sizeof dropDown;
    ASSERT_TRUE(GetComboBoxInfo(cars, &dropDown));
    RECT shown{};
    GetClientRect(dropDown.hwndList, &shown);
    EXPECT_EQ(shown.bottom / SendMessageW(cars, CB_GETITEMHEIGHT, 0, 0), 28);
    SendMessageW(cars, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(SendMessageW(session.Control(win32::ListCars2), LB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(state.CarMenu.size()));
    EXPECT_EQ(TreeView_GetCount(session.Control(win32::TWMissions)),
              static_cast<UINT>(state.StockMissions.size()));
    // Nothing picked yet: every value reads "nil".
    EXPECT_EQ(TextOf(session.Control(win32::InfoValueId(TInfoBox::CarInfo, 0))), L"nil");
}

TEST_F(Win32MainWindowTest, ControlsCarryTheirCaptions) {
    const std::vector<std::tuple<int, std::wstring, bool>> controls{
        {win32::GB143, L"  MPX version features  ", false},
        {win32::R_SceneryBG, L"Scenery ima&ges in menu", true},
        {win32::R_WriteKM, L"S&how mileage in menu", false},
        {win32::r_Stats, L"Show a&dvanced stats", false},
        {win32::GBCheats, L"  Cheats  ", false},
        {win32::Cheat_AllCarsTracks, L"Bu&y all cars and tracks", true},
        {win32::ScAll, L"S&elect all", false},
        {win32::ScNone, L"Select n&one", false},
        {win32::SaveAllChanges, L"&Save all changes", false},
        {win32::SaveAndRunZR9, L"Save && &Run ZR9", false},
        {win32::About, L"&About", false},
        {win32::HintText, L"Cars organized in groups same way they are in ZR9 menu", false},
        {win32::InfoBoxId(TInfoBox::SceneryInfo), L"  Scenery Info  ", false},
        {win32::InfoBoxId(TInfoBox::MissionInfo), L"  Mission Info  ", false},
    };
    for (const auto& [id, caption, checked] : controls) {
        HWND control = session.Control(id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_EQ(TextOf(control), caption) << id;
        EXPECT_EQ(SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED, checked) << id;
    }
}

TEST_F(Win32MainWindowTest, ACheckMarkClickedChangesTheChoiceAndAStockSceneryRefusesIt) {
    struct TCase {
        int List;
        int Line;
        std::function<std::int32_t(const TState&)> Selected;  // what the line chooses
    };
    const std::vector<TCase> cases{
        {win32::CLBSceneries, kStockSceneryLines + 1,
         [](const TState& state) { return state.Sceneries[2].Selected; }},
        {win32::CLBMissions, 0, [](const TState& state) { return state.Missions[1].Selected; }},
        {win32::CLBProfiles, 2, [](const TState& state) { return state.Profiles[3].Selected; }},
    };
    for (const TCase& toggle : cases) {
        HWND list = session.Control(toggle.List);
        ClickCheckBox(list, toggle.Line);
        EXPECT_NE(toggle.Selected(session.State()), 0) << toggle.List;
        EXPECT_EQ(MarkOf(list, toggle.Line), TMark::Checked) << toggle.List;
        // The toggled line is the selected line.
        EXPECT_EQ(win32::SelectedLine(list), toggle.Line) << toggle.List;
        EXPECT_EQ(TextOf(session.Control(win32::SaveStatusLine)), L"Changes not saved yet");
        ClickCheckBox(list, toggle.Line);
        EXPECT_EQ(toggle.Selected(session.State()), 0) << toggle.List;
        EXPECT_EQ(MarkOf(list, toggle.Line), TMark::Unchecked) << toggle.List;
        // The marks are those of the start-up again.
        EXPECT_EQ(TextOf(session.Control(win32::SaveStatusLine)), L"");
    }

    HWND sceneries = session.Control(win32::CLBSceneries);
    ClickCheckBox(sceneries, 0);
    ListView_SetCheckState(sceneries, 1, TRUE);
    EXPECT_EQ(MarkOf(sceneries, 0), TMark::Grayed);
    EXPECT_EQ(MarkOf(sceneries, 1), TMark::Grayed);
    EXPECT_TRUE(session.Desktop.Messages.empty());
}

TEST_F(Win32MainWindowTest, SelectAllAndNoneActOnThePageShown) {
    HWND tabs = session.Control(win32::PageControl1);
    HWND sceneries = session.Control(win32::CLBSceneries);
    HWND missions = session.Control(win32::CLBMissions);
    const auto all = [](HWND list, int first, TMark mark) {
        return std::vector<TMark>(static_cast<std::size_t>(ListView_GetItemCount(list) - first),
                                  mark);
    };

    Click(session.Control(win32::ScAll));
    EXPECT_EQ(Marks(sceneries, kStockSceneryLines),
              all(sceneries, kStockSceneryLines, TMark::Checked));
    EXPECT_EQ(Marks(missions), all(missions, 0, TMark::Unchecked));
    EXPECT_EQ(Marks(sceneries).front(), TMark::Grayed);

    ClickTab(tabs, static_cast<int>(TPage::Missions));
    EXPECT_TRUE(IsWindowVisible(missions));
    Click(session.Control(win32::ScAll));
    EXPECT_EQ(Marks(missions), all(missions, 0, TMark::Checked));
    Click(session.Control(win32::ScNone));
    EXPECT_EQ(Marks(missions), all(missions, 0, TMark::Unchecked));
    EXPECT_EQ(Marks(sceneries, kStockSceneryLines),
              all(sceneries, kStockSceneryLines, TMark::Checked));

    ClickTab(tabs, static_cast<int>(TPage::Cars));
    Click(session.Control(win32::ScNone));
    EXPECT_EQ(Marks(sceneries, kStockSceneryLines),
              all(sceneries, kStockSceneryLines, TMark::Checked));
    for (int scenery = 1; scenery <= session.State().SceneryCount; ++scenery) {
        EXPECT_NE(session.State().Sceneries[scenery].Selected, 0);
    }
}

TEST_F(Win32MainWindowTest, APickedLineShowsItsDetailsAsTheHandlersGiveThem) {
    const int line = kStockSceneryLines + 1;
    PickLine(session.Control(win32::CLBSceneries), line);
    HWND tracks = session.Control(win32::LBTracks);
    SendMessageW(tracks, LB_SETCURSEL, 1, 0);
    SendMessageW(GetParent(tracks), WM_COMMAND, MAKEWPARAM(win32::LBTracks, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(tracks));

    // What the same handlers show in the plain view.
    PlainView expected;
    CLBSceneriesClick(session.State(), expected, line);
    LBTracksClick(session.State(), expected, line, 1);
    EXPECT_EQ(SendMessageW(tracks, LB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(expected.Lines(TListId::LBTracks).size()));
    for (const TInfoBox box : {TInfoBox::SceneryInfo, TInfoBox::TrackInfo}) {
        const std::vector<std::string_view>& rows = InfoBoxText(box).Rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string value = expected.InfoValues[box][std::string(rows[row])];
            if (rows[row] != kCommentRow) {
                EXPECT_EQ(TextOf(session.Control(win32::InfoValueId(box, static_cast<int>(row)))),
                          win32::ToScreen(value))
                    << rows[row];
            }
        }
        EXPECT_EQ(TextOf(session.Control(win32::InfoBoxId(box))),
                  win32::ToScreen(expected.InfoCaptions[box]));
    }
    EXPECT_TRUE(session.Desktop.Messages.empty());
}

TEST_F(Win32MainWindowTest, AValueCutOffShowsWholeOnHover) {
    HWND value = session.Control(win32::InfoValueId(TInfoBox::SceneryInfo, 2));
    const std::wstring whole(120, L'w');
    for (const auto& [text, tip] :
         {std::pair{whole, whole}, std::pair{std::wstring(L"Ann"), std::wstring()}}) {
        SetWindowTextW(value, text.c_str());
        // What the tooltip asks when the mouse rests on the value.
        NMTTDISPINFOW request{};
        request.hdr.hwndFrom = nullptr;
        request.hdr.idFrom = reinterpret_cast<UINT_PTR>(value);
        request.hdr.code = TTN_GETDISPINFOW;
        SendMessageW(GetParent(value), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
        ASSERT_NE(request.lpszText, nullptr);
        EXPECT_EQ(std::wstring(request.lpszText), tip);
    }
}

TEST_F(Win32MainWindowTest, ATitleTooLongForItsBoxEndsInAnEllipsisAndShowsWholeOnHover) {
    HWND group = session.Control(win32::InfoBoxId(TInfoBox::SceneryInfo));
    RECT room{};
    GetClientRect(group, &room);
    const std::wstring longTitle = L" " + std::wstring(150, L'W') + L" & Co ";
    // The longest name an add-on file can hold.
    const std::wstring longestName(65535, L'i');
    for (const auto& [title, shown, tip] :
         {std::tuple{longTitle, std::wstring(), longTitle},
          std::tuple{longestName, std::wstring(), longestName},
          std::tuple{std::wstring(L" Hills & Dales "), std::wstring(L" Hills && Dales "),
                     std::wstring()}}) {
        session.Program().MainWindow().SetInfoTitle(TInfoBox::SceneryInfo, title);
        const std::wstring text = TextOf(group);
        if (shown.empty()) {
            EXPECT_TRUE(text.ends_with(L"\u2026")) << text;
            EXPECT_LE(win32::TextPixels(group, text), room.right);
        } else {
            EXPECT_EQ(text, shown);
        }
        // What the tooltip asks when the mouse rests on the title.
        NMTTDISPINFOW request{};
        request.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(group));
        request.hdr.code = TTN_GETDISPINFOW;
        SendMessageW(GetParent(group), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
        ASSERT_NE(request.lpszText, nullptr);
        EXPECT_EQ(std::wstring(request.lpszText), tip);
    }
}

// What the tooltip asks of a list when the mouse rests on the point, in the list's client area.
std::wstring LineTipAt(HWND list, POINT point) {
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    NMTTDISPINFOW request{};
    request.hdr.idFrom = reinterpret_cast<UINT_PTR>(list);
    request.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(GetParent(list), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    return request.lpszText == nullptr ? L"(none)" : std::wstring(request.lpszText);
}

// A point on the shown part of a line, a little in from the list's left edge.
POINT OnLine(const RECT& line) {
    return {line.left + 8, (line.top + line.bottom) / 2};
}

TEST_F(Win32MainWindowTest, AListLineCutAtTheEdgeShowsWholeOnHover) {
    const std::wstring whole = L" " + std::wstring(150, L'W') + L" Grand Tour";
    const std::wstring fits = L" Ann";
    HWND tabs = session.Control(win32::PageControl1);

    ClickTab(tabs, static_cast<int>(TPage::Missions));
    HWND missions = session.Control(win32::CLBMissions);
    const int first = ListView_GetItemCount(missions);
    win32::AppendCheckLine(missions, whole);
    win32::AppendCheckLine(missions, fits);
    win32::FitColumn(missions);
    for (const auto& [line, tip] :
         {std::pair{first, whole}, std::pair{first + 1, std::wstring()}}) {
        ListView_EnsureVisible(missions, line, FALSE);
        RECT shown{};
        ListView_GetItemRect(missions, line, &shown, LVIR_LABEL);
        EXPECT_EQ(LineTipAt(missions, OnLine(shown)), tip) << line;
    }

    ClickTab(tabs, static_cast<int>(TPage::Cars));
    HWND cars = session.Control(win32::ListCars2);
    SendMessageW(cars, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& text : {whole, fits}) {
        SendMessageW(cars, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    RECT room{};
    GetClientRect(cars, &room);
    for (const auto& [line, tip] : {std::pair{0, whole}, std::pair{1, std::wstring()}}) {
        RECT shown{};
        SendMessageW(cars, LB_GETITEMRECT, static_cast<WPARAM>(line),
                     reinterpret_cast<LPARAM>(&shown));
        EXPECT_EQ(LineTipAt(cars, OnLine(shown)), tip) << line;
    }
    // Below the last line the mouse rests on no line.
    EXPECT_EQ(LineTipAt(cars, {8, room.bottom - 2}), L"");
    // Back on the cut line from outside every line, it is asked for again.
    RECT cut{};
    SendMessageW(cars, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&cut));
    EXPECT_EQ(LineTipAt(cars, OnLine(cut)), whole);

    HWND picker = session.Control(win32::CBCars);
    for (const auto& [text, tip] : {std::pair{whole, whole}, std::pair{fits, std::wstring()}}) {
        const LRESULT line =
            SendMessageW(picker, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(picker, CB_SETCURSEL, static_cast<WPARAM>(line), 0);
        EXPECT_EQ(LineTipAt(picker, {8, 8}), tip);
    }
}

// The screen's free area, made small for a test and given back after it.
class ScreenFreeArea {
  public:
    explicit ScreenFreeArea(RECT area) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &saved_, 0);
        SystemParametersInfoW(SPI_SETWORKAREA, 0, &area, 0);
    }
    ScreenFreeArea(const ScreenFreeArea&) = delete;
    ScreenFreeArea& operator=(const ScreenFreeArea&) = delete;
    ~ScreenFreeArea() { SystemParametersInfoW(SPI_SETWORKAREA, 0, &saved_, 0); }

  private:
    RECT saved_{};
};

// Where a control is within the client area of its top-level window.
RECT InClientArea(HWND window, HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

TEST(Win32SmallScreenTest, TheMainWindowStaysWithinTheScreenAndScrollsToEveryControl) {
    const RECT free{0, 0, 640, 400};
    const ScreenFreeArea screen(free);
    TWin32Session session;
    ASSERT_TRUE(session.Start());
    HWND window = session.Window();
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_GE(outer.left, free.left);
    EXPECT_GE(outer.top, free.top);
    EXPECT_LE(outer.right, free.right);
    EXPECT_LE(outer.bottom, free.bottom);
    RECT client{};
    GetClientRect(window, &client);

    // "About" sits at the foot of the column, the pages reach the right edge: both out of
    // sight until the window is scrolled there.
    HWND about = session.Control(win32::About);
    HWND tabs = session.Control(win32::PageControl1);
    const RECT aboutAtStart = InClientArea(window, about);
    EXPECT_GT(aboutAtStart.bottom, client.bottom);
    EXPECT_GT(InClientArea(window, tabs).right, client.right);
    // The wheel where no list takes it scrolls the window, by a touchpad's part-notch too.
    const auto wheel = [window](short delta) {
        SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        return GetScrollPos(window, SB_VERT);
    };
    EXPECT_GT(wheel(-WHEEL_DELTA / 2), 0);
    EXPECT_EQ(wheel(WHEEL_DELTA / 2), 0);

    SendMessageW(window, WM_VSCROLL, SB_BOTTOM, 0);
    SendMessageW(window, WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_LE(InClientArea(window, about).bottom, client.bottom);
    EXPECT_GE(InClientArea(window, about).top, 0);
    EXPECT_LE(InClientArea(window, tabs).right, client.right);

    // Scrolled, the controls still work: a check mark clicked is a choice made.
    HWND sceneries = session.Control(win32::CLBSceneries);
    const int addon = kStockSceneryLines;
    const TMark before = MarkOf(sceneries, addon);
    ClickCheckBox(sceneries, addon);
    EXPECT_NE(MarkOf(sceneries, addon), before);

    // Back at the top left, every control is where it was placed.
    SendMessageW(window, WM_VSCROLL, SB_TOP, 0);
    SendMessageW(window, WM_HSCROLL, SB_LEFT, 0);
    const RECT aboutAtEnd = InClientArea(window, about);
    EXPECT_EQ(aboutAtEnd.top, aboutAtStart.top);
    EXPECT_EQ(aboutAtEnd.left, aboutAtStart.left);
}

}  // namespace

}  // namespace zr9::test
