/*
 * Builds a fixed-border Win32 window from a command table, places its controls for the screen's
 * DPI and turns what the user does into TControlEvent reports for OnEvent. The constructor creates
 * the controls first, then the tooltips, the layout and the tab order, since each of these steps
 * looks up controls made before it. Messages come in through HandleMessage, which hands them to
 * Command, Notify, OpenContextMenu or Dropped; the three pages forward their controls' messages to
 * the same place. The command list, the whole info box titles and the text of the current tip are
 * kept as members, because layout, menus and tooltips read them again later.
 */
#include "gui/win32/MainWindow.h"

#include <commctrl.h>
#include <shellapi.h>

#include <windowsx.h>

#include <algorithm>
#include <filesystem>

#include "desktop/DroppedSource.h"
#include "desktop/WindowTexts.h"
#include "gui/win32/CheckList.h"
#include "gui/win32/ControlIds.h"
#include "gui/win32/Controls.h"
#include "gui/win32/InfoBoxes.h"
#include "gui/win32/KeyboardAccess.h"
#include "gui/win32/LineTips.h"
#include "gui/win32/Pictures.h"
#include "gui/win32/ScreenText.h"
#include "gui/win32/ValueTips.h"
#include "platform/PathText.h"

namespace zr9::win32 {

namespace {

// Lengths here and in the layout methods are for 96 DPI; the scale passed to Place turns them into
// pixels.
constexpr int kMargin = 4;
constexpr int kSelectRowHeight = 24;
// What a check box takes beside its caption.
constexpr int kCheckBoxRoom = 18;

// Each value also serves as an index into infoTitles_, which has four places, so a fifth box needs
// a larger array there too.
constexpr std::array kInfoBoxes{TInfoBox::SceneryInfo, TInfoBox::TrackInfo, TInfoBox::CarInfo,
                                TInfoBox::MissionInfo};

void AddOptionBox(HWND parent, int id, TOptionBox option) {
    const TOptionBoxText text = OptionBoxText(option);
    // An automatic check box flips its own mark on a click, so Command only reads the mark and
    // never sets it.
    HWND box =
        CreateControl(parent, L"BUTTON", ToScreen(text.Caption), WS_TABSTOP | BS_AUTOCHECKBOX, id);
    SendMessageW(box, BM_SETCHECK, text.InitiallyChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The standard commands keep the ids the tests and the tools know them by.
int CommandId(const TCommand& command, std::size_t index) {
    constexpr std::array<std::pair<std::string_view, int>, 5> standard{
        {{"ScAll", ScAll},
         {"ScNone", ScNone},
         {"SaveAllChanges", SaveAllChanges},
         {"SaveAndRunZR9", SaveAndRunZR9},
         {"About", About}}};
    for (const auto& [name, id] : standard) {
        if (command.Name == name) {
            return id;
        }
    }
    // The number comes from the place in the whole table, standard commands included: the command
    // at index 7 gets kFirstAddedCommandId + 7. Moving a command in the table therefore changes
    // its id.
    return kFirstAddedCommandId + static_cast<int>(index);
}

// The pages pass what their controls report on to the main window.
LRESULT CALLBACK PageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
            // The answer must go back to the control: a list view reads from it whether a change
            // is refused and how a line is to be drawn.
            return SendMessageW(GetParent(page), message, wParam, lParam);
        default:
            return DefWindowProcW(page, message, wParam, lParam);
    }
}

constexpr wchar_t kPageClass[] = L"ZR9Page";

HWND CreatePage(HWND window, int id) {
    RegisterWindowClass(kPageClass, PageProcedure, false);
    // Keyboard navigation enters the page's controls.
    return CreateControl(window, kPageClass, L"", WS_CLIPSIBLINGS, id, WS_EX_CONTROLPARENT);
}

HWND Label(HWND parent, int id, const char* text) {
    // SS_NOPREFIX shows an ampersand as typed, and SS_ENDELLIPSIS cuts a caption that is too long
    // for its place.
    return CreateControl(parent, L"STATIC", ToScreen(text), SS_NOPREFIX | SS_ENDELLIPSIS, id);
}

// The pixels a group box has for its title: it draws it a few pixels in from either edge.
int TitleRoom(HWND group) {
    RECT room{};
    GetClientRect(group, &room);
    // A client area starts at 0, so its right edge is its width. A box 300 pixels wide at 144 DPI
    // leaves 300 - 24 = 276 pixels for the title.
    return room.right - ScaleOf(group)(16);
}

// Without LBS_NOTIFY a list box does not tell its parent about a new selection, so `notify` must
// be true for a list whose picks Command reports. LBS_NOINTEGRALHEIGHT keeps the height the layout
// gives instead of rounding it down to whole lines.
HWND PlainList(HWND parent, int id, bool notify) {
    return CreateControl(parent, L"LISTBOX", L"",
                         WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT |
                             (notify ? LBS_NOTIFY : 0),
                         id);
}

}  // namespace

TForm1::TForm1(const TCommandTable& commands) {
    Create(L"ZR9Main", L"", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
           WS_EX_CONTROLPARENT, nullptr, kMainClientWidth, kMainClientHeight);
    // Fills commands_ and creates the buttons, which the tips, the column width and the layout
    // below go through.
    BuildColumn(commands);
    BuildPages();
    for (const TInfoBox box : kInfoBoxes) {
        // Set before the first Layout, which cuts these titles to the width of their boxes and
        // shows them.
        infoTitles_[static_cast<std::size_t>(box)] = ToScreen(InfoBoxText(box).Title);
    }
    AddValueTips();
    Layout(true);
    ShowPage(static_cast<int>(TPage::Sceneries));
    commandTable_ = commands;
    // Comes after all controls exist. Until then tabOrder_ is empty, and SetFocusBack copes with
    // that by leaving the focus alone.
    tabOrder_ = FollowKeyboardAccess(*this, commands);
    DragAcceptFiles(Handle(), TRUE);
}

bool TForm1::TakesKey(const MSG& message) {
    // Works from the tab order and the copy of the command table that the constructor stores as
    // its last steps.
    return TakesWindowKey(*this, tabOrder_, commandTable_, message);
}

TForm1::~TForm1() {
    // Both callbacks are dropped first, because destroying the window sends WM_DESTROY, which
    // would otherwise call OnDestroyed in the middle of the destructor. The window goes here, not
    // in the base class, while messages still reach this class's HandleMessage.
    OnClose = nullptr;
    OnDestroyed = nullptr;
    if (Handle() != nullptr) {
        DestroyWindow(Handle());
    }
    // Deleted after the window, whose controls draw with this font until they are gone.
    DeleteObject(font_);
}

void TForm1::BuildColumn(const TCommandTable& commands) {
    // The controls of the column are direct children of the window, which is why Layout finds them
    // with GetDlgItem on the window alone.
    HWND window = Handle();
    Label(window, ProfilesLabel, kProfilesCaption);
    CreateCheckList(window, CLBProfiles);
    CreateControl(window, L"BUTTON", ToScreen(kScriptOptionsTitle), BS_GROUPBOX, GB143);
    AddOptionBox(window, R_SceneryBG, TOptionBox::R_SceneryBG);
    AddOptionBox(window, R_WriteKM, TOptionBox::R_WriteKM);
    AddOptionBox(window, r_Stats, TOptionBox::r_Stats);
    CreateControl(window, L"BUTTON", ToScreen(kCheatsTitle), BS_GROUPBOX, GBCheats);
    AddOptionBox(window, Cheat_AllCarsTracks, TOptionBox::Cheat_AllCarsTracks);
    // Buttons show "&" as typed only when told not to take it for an accelerator; "&&"
    // shows one ampersand.
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const TCommand& command = commands[index];
        // Entries go in table order and none is left out, so a command's index in the table is
        // also its index in commands_. CommandButton, EnableCommand, SetCommandTip and CommandOf
        // depend on this.
        commands_.push_back({CommandId(command, index), command.Place, command.Picture,
                             ToScreen(command.Caption), ListControlId(command.List), true,
                             ToScreen(command.Tip)});
        // A context menu command has an entry but no control; ContextMenu makes its menu item when
        // asked.
        if (command.Place != TCommandPlace::ContextMenu) {
            CreateControl(window, L"BUTTON", commands_.back().Caption, WS_TABSTOP,
                          commands_.back().Id);
        }
    }
    // Notifies, for the tooltip that names the files saved.
    CreateControl(window, L"STATIC", L"", SS_NOPREFIX | SS_ENDELLIPSIS | SS_NOTIFY, SaveStatusLine);
    // The pages are siblings of the tab control and lie on top of it, not inside it.
    // WS_CLIPSIBLINGS keeps the tab control from painting over them.
    HWND tabs =
        CreateControl(window, WC_TABCONTROLW, L"", WS_TABSTOP | WS_CLIPSIBLINGS, PageControl1);
    for (int page = 0; page < 3; ++page) {
        // A named copy, because pszText takes a pointer to writable text that must stay valid
        // during the insert.
        std::wstring caption = ToScreen(kPageCaptions[static_cast<std::size_t>(page)]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        TabCtrl_InsertItem(tabs, page, &item);
    }
}

void TForm1::BuildPages() {
    // Index 0 is the cars page, 1 the sceneries and 2 the missions. The tabs are inserted under
    // the same numbers, and ShowPage matches a tab to its page by them.
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        pages_[page] = CreatePage(Handle(), kPageIds[page]);
    }
    HWND cars = pages_[0];
    Label(cars, Label141, kAvailableCarsCaption);
    HWND carList =
        CreateControl(cars, WC_COMBOBOXW, L"",
                      WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, CBCars);
    SendMessageW(carList, CB_SETMINVISIBLE, kCarListLines, 0);
    CreateInfoBox(cars, TInfoBox::CarInfo);
    CreateControl(cars, L"BUTTON", ToScreen(kHintTitle), BS_GROUPBOX, HintBox);
    // Wraps its words.
    CreateControl(cars, L"STATIC", ToScreen(kHintText), SS_NOPREFIX, HintText);
    CreateControl(cars, L"STATIC", ToScreen(kAddonCarMarkerLegend), SS_NOPREFIX, CarMarkerLegend);
    Label(cars, CarsMenuLabel, kCarsMenuCaption);
    // Does not notify: a pick in this list is not reported, while the track list below reports its
    // picks.
    PlainList(cars, ListCars2, false);

    HWND sceneries = pages_[1];
    Label(sceneries, Label127, kAvailableSceneriesCaption);
    CreateCheckList(sceneries, CLBSceneries);
    CreateInfoBox(sceneries, TInfoBox::SceneryInfo);
    Label(sceneries, TracksLabel, kSceneryTracksCaption);
    PlainList(sceneries, LBTracks, true);
    CreateInfoBox(sceneries, TInfoBox::TrackInfo);

    HWND missions = pages_[2];
    Label(missions, MissionsLabel, kAvailableMissionsCaption);
    CreateCheckList(missions, CLBMissions);
    CreateInfoBox(missions, TInfoBox::MissionInfo);
    Label(missions, StockMissionsLabel, kStockMissionsCaption);
    CreateControl(missions, WC_TREEVIEWW, L"",
                  WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS,
                  TWMissions);
}

int TForm1::ColumnWidth(const TScale& scale) const {
    // Wider only where the screen's font needs more room for a caption.
    int width = kColumnWidth;
    for (int id : kOptionBoxIds) {
        HWND box = Control(id);
        width = std::max(
            width, TextWidth(box, ShownCaption(WindowText(box)), scale) + kCheckBoxRoom + 8 + 4);
    }
    // The select row's buttons side by side, each as wide as its widest caption needs.
    int buttons = 0;
    int widest = 0;
    for (const TCommandButton& command : commands_) {
        if (command.Place == TCommandPlace::SelectRow) {
            HWND button = Control(command.Id);
            widest =
                std::max(widest, TextWidth(button, ShownCaption(WindowText(button)), scale) + 12);
            ++buttons;
        }
    }
    // Two buttons whose widest caption is 100 need 2 * 112 + 4 = 228. With no button in the select
    // row the sum is -4, and the maximum keeps the other width.
    return std::max(width, buttons * widest + 4 * (buttons - 1));
}

void TForm1::AddValueTips() {
    // Tips are attached to existing controls, so this runs after BuildColumn and BuildPages.
    valueTips_ = CreateValueTips(Handle());
    for (const TCommandButton& command : commands_) {
        if (command.Place != TCommandPlace::ContextMenu) {
            AddFixedTip(valueTips_, Control(command.Id), command.Tip);
        }
    }
    for (const int list : {CLBProfiles, CLBSceneries, CLBMissions, CBCars, ListCars2}) {
        AddLineTip(valueTips_, Control(list));
    }
    for (const TInfoBox box : kInfoBoxes) {
        AddTitleTip(valueTips_, Control(InfoBoxId(box)));
        const std::vector<std::string_view>& rows = InfoBoxText(box).Rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The comment row gets no tip, but it still counts in `row`, so the ids of the values
            // after it stay right.
            if (rows[row] != kCommentRow) {
                AddValueTip(valueTips_, Control(InfoValueId(box, static_cast<int>(row))));
            }
        }
    }
}

// Runs at creation, after a change of DPI and when the script options are shown or hidden. In the
// last case `fitWindow` is false, and the window keeps its size and place.
void TForm1::Layout(bool fitWindow) {
    // The controls are placed as if the client area were not scrolled.
    ScrollToOrigin();
    const TScale scale = ScaleOf(Handle());
    HWND window = Handle();
    DeleteObject(font_);
    font_ = CreateWindowFont(scale);
    ApplyFont(window, font_);
    // Measured after ApplyFont, so that the controls already have the font for this DPI.
    const int width = ColumnWidth(scale);
    // The window grows by just what the column grew. A column 20 wider makes the client area 20
    // wider, and the pages keep their width.
    clientWidth_ = kMainClientWidth + width - kColumnWidth;
    if (fitWindow) {
        FitClientArea(clientWidth_, kMainClientHeight);
    }
    // Rows from the bottom of the column up; the profiles take what is left above.
    const int x = kMargin;
    int bottom = kMainClientHeight - kMargin;
    // Moves `bottom` up past a control and the gap above it and returns the control's top. With
    // `bottom` at 497, a height of 14 and a gap of 2 give the top 483 and leave `bottom` at 481.
    const auto takeWithGap = [&bottom](int height, int gap) {
        bottom -= height;
        const int top = bottom;
        bottom -= gap;
        return top;
    };
    const auto take = [&takeWithGap](int height) { return takeWithGap(height, 4); };
    Place(GetDlgItem(window, SaveStatusLine), scale, x, takeWithGap(14, 2), width, 14);
    // The buttons draw on the same `bottom` through `take`, so the order of these calls is the
    // order of the controls from the bottom up.
    PlaceCommandButtons(scale, take, width);
    const int cheats = take(40);
    Place(GetDlgItem(window, GBCheats), scale, x, cheats, width, 40);
    Place(GetDlgItem(window, Cheat_AllCarsTracks), scale, x + 8, cheats + 16, width - 12, 17);
    // Hidden options take no room, which leaves the profiles 72 + 4 = 76 more. When shown, the
    // rows fill 16 + 3 * 17 = 67 of the group's 72.
    if (scriptOptionsVisible_) {
        const int options = take(72);
        Place(GetDlgItem(window, GB143), scale, x, options, width, 72);
        int row = options + 16;
        for (int id : {R_SceneryBG, R_WriteKM, r_Stats}) {
            Place(GetDlgItem(window, id), scale, x + 8, row, width - 12, 17);
            row += 17;
        }
    }
    Place(GetDlgItem(window, ProfilesLabel), scale, x, kMargin, width, 14);
    // The list starts 16 below the label's top and ends at `bottom`, which already leaves a gap of
    // 4 above the next control.
    Place(GetDlgItem(window, CLBProfiles), scale, x, kMargin + 16, width, bottom - kMargin - 16);

    const int tabsLeft = x + width + 6;
    Place(GetDlgItem(window, PageControl1), scale, tabsLeft, kMargin,
          clientWidth_ - tabsLeft - kMargin, kMainClientHeight - 2 * kMargin);
    RECT inside{};
    // The rectangle comes in screen pixels; mapping its two corners makes it relative to the
    // window, and TabCtrl_AdjustRect then cuts it down to the area below the tabs.
    GetWindowRect(GetDlgItem(window, PageControl1), &inside);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&inside), 2);
    TabCtrl_AdjustRect(GetDlgItem(window, PageControl1), FALSE, &inside);
    for (HWND page : pages_) {
        // These are real pixels, so Place, which would scale them again, is not used. HWND_TOP
        // puts the page above the tab control it overlaps.
        SetWindowPos(page, HWND_TOP, inside.left, inside.top, inside.right - inside.left,
                     inside.bottom - inside.top, SWP_NOACTIVATE);
    }
    // LayoutPages counts in 96 DPI units, so the pixels are turned back: 720 pixels at 144 DPI
    // become 480.
    LayoutPages(MulDiv(inside.right - inside.left, USER_DEFAULT_SCREEN_DPI, scale.Dpi),
                MulDiv(inside.bottom - inside.top, USER_DEFAULT_SCREEN_DPI, scale.Dpi));
    for (HWND list : {Control(CLBProfiles), Control(CLBSceneries), Control(CLBMissions)}) {
        FitColumn(list);
    }
    // Comes after LayoutPages, because where a title is cut depends on the new width of its box.
    for (const TInfoBox box : kInfoBoxes) {
        PlaceTitleTip(valueTips_, Control(InfoBoxId(box)));
        ShowInfoTitle(box);
    }
}

void TForm1::PlaceCommandButtons(const TScale& scale, const std::function<int(int)>& take,
                                 int width) {
    constexpr int x = kMargin;
    // Goes backwards because `take` works upwards: the last Column command lands lowest, and the
    // buttons read in table order from the top.
    for (auto command = commands_.rbegin(); command != commands_.rend(); ++command) {
        if (command->Place != TCommandPlace::Column) {
            continue;
        }
        Place(Control(command->Id), scale, x, take(kCommandButtonHeight), width,
              kCommandButtonHeight);
        if (command->Picture != TCommandPicture::None) {
            // BM_SETIMAGE returns the icon the button had before, which belongs to this window and
            // is destroyed once replaced. The new one is made for the current DPI; at the first
            // layout there is no old one.
            const HICON old = reinterpret_cast<HICON>(
                SendMessageW(Control(command->Id), BM_SETIMAGE, IMAGE_ICON,
                             reinterpret_cast<LPARAM>(ButtonPicture(command->Picture, scale(16)))));
            DestroyIcon(old);
        }
    }
    std::vector<int> row;
    for (const TCommandButton& command : commands_) {
        if (command.Place == TCommandPlace::SelectRow) {
            row.push_back(command.Id);
        }
    }
    // Leaves before `take`, so an empty row uses no height and the division below never has a
    // count of zero.
    if (row.empty()) {
        return;
    }
    // Side by side, 4 pixels apart; the last takes what the others leave.
    const int top = take(kSelectRowHeight);
    const int count = static_cast<int>(row.size());
    // Whole division may leave a rest, which goes to the last button. For three buttons in 201:
    // (201 - 8) / 3 = 64, and the last one gets 201 - 136 = 65.
    const int each = (width - 4 * (count - 1)) / count;
    for (int n = 0; n < count; ++n) {
        const int left = x + n * (each + 4);
        Place(Control(row[static_cast<std::size_t>(n)]), scale, left, top,
              n + 1 == count ? width - (left - x) : each, kSelectRowHeight);
    }
}

void TForm1::SetInfoTitle(TInfoBox box, const std::wstring& title) {
    // The whole title is kept, not the cut one, so that it can be cut anew for another width and
    // shown in the tip.
    infoTitles_[static_cast<std::size_t>(box)] = title;
    ShowInfoTitle(box);
}

void TForm1::ShowInfoTitle(TInfoBox box) {
    HWND group = Control(InfoBoxId(box));
    // Cut first and double the ampersands after: done the other way, the added ones would count
    // towards the width, and a cut could fall between the two of a pair.
    std::wstring shown =
        ElidedText(group, infoTitles_[static_cast<std::size_t>(box)], TitleRoom(group));
    // A single ampersand would mark a keyboard accelerator.
    for (std::size_t at = shown.find(L'&'); at != std::wstring::npos;
         at = shown.find(L'&', at + 2)) {
        shown.insert(at, 1, L'&');
    }
    SetWindowTextW(group, shown.c_str());
}

void TForm1::LayoutPages(int width, int height) {
    const TScale scale = ScaleOf(Handle());
    // Two columns: the right one holds the track list, the car menu or the mission tree.
    constexpr int kRight = kRightColumnWidth;
    constexpr int kPad = 6;
    // Both edges keep kPad, with 8 between the columns. For a page 480 wide and a right column of,
    // say, 180, the left one is 280 wide, and the right one runs from 294 to 474.
    const int leftWidth = width - 2 * kPad - 8 - kRight;
    const int right = kPad + leftWidth + 8;
    const int listTop = kPad + 16;
    const auto place = [&scale](HWND page, int id, int x, int y, int w, int h) {
        Place(GetDlgItem(page, id), scale, x, y, w, h);
    };

    HWND cars = pages_[0];
    place(cars, Label141, kPad, kPad, leftWidth, 14);
    // A drop-down list's height is that of the list it drops down.
    place(cars, CBCars, kPad, listTop, leftWidth, 300);
    // Leaves room for the closed combo box only; the 300 above is no space taken on the page.
    const int carInfo = listTop + 28;
    const int carInfoHeight =
        PlaceInfoBox(cars, TInfoBox::CarInfo, scale, kPad, carInfo, leftWidth);
    // The hint box follows the info box, whose height PlaceInfoBox returns, so more rows there
    // push the hint down.
    const int hint = carInfo + carInfoHeight + 6;
    place(cars, HintBox, kPad, hint, leftWidth, 82);
    place(cars, HintText, kPad + 8, hint + 18, leftWidth - 16, 28);
    place(cars, CarMarkerLegend, kPad + 8, hint + 48, leftWidth - 16, 28);
    place(cars, CarsMenuLabel, right, kPad, kRight, 14);
    place(cars, ListCars2, right, listTop, kRight, height - kPad - listTop);

    HWND sceneries = pages_[1];
    // Both boxes get the height of the taller one, so that they start level and the two lists
    // above them end level.
    const int infoHeight =
        std::max(InfoBoxHeight(TInfoBox::SceneryInfo), InfoBoxHeight(TInfoBox::TrackInfo));
    // Placed from the bottom of the page up; the lists take the room between listTop and 6 above
    // the boxes.
    const int infoTop = height - kPad - infoHeight;
    place(sceneries, Label127, kPad, kPad, leftWidth, 14);
    place(sceneries, CLBSceneries, kPad, listTop, leftWidth, infoTop - 6 - listTop);
    PlaceInfoBox(sceneries, TInfoBox::SceneryInfo, scale, kPad, infoTop, leftWidth, infoHeight);
    place(sceneries, TracksLabel, right, kPad, kRight, 14);
    place(sceneries, LBTracks, right, listTop, kRight, infoTop - 6 - listTop);
    PlaceInfoBox(sceneries, TInfoBox::TrackInfo, scale, right, infoTop, kRight, infoHeight);

    HWND missions = pages_[2];
    const int missionTop = height - kPad - InfoBoxHeight(TInfoBox::MissionInfo);
    place(missions, MissionsLabel, kPad, kPad, leftWidth, 14);
    place(missions, CLBMissions, kPad, listTop, leftWidth, missionTop - 6 - listTop);
    PlaceInfoBox(missions, TInfoBox::MissionInfo, scale, kPad, missionTop, leftWidth);
    place(missions, StockMissionsLabel, right, kPad, kRight, 14);
    place(missions, TWMissions, right, listTop, kRight, height - kPad - listTop);
}

bool TForm1::AnswerTitleTip(NMTTDISPINFOW& request) {
    for (const TInfoBox box : kInfoBoxes) {
        if (static_cast<UINT_PTR>(InfoBoxId(box)) != request.hdr.idFrom) {
            continue;
        }
        HWND group = Control(InfoBoxId(box));
        const std::wstring& whole = infoTitles_[static_cast<std::size_t>(box)];
        // An empty text makes the tooltip control show nothing, which is the answer while the
        // title fits. The text is kept in a member because the tooltip reads it through the
        // pointer after this method has returned.
        valueTip_ = ElidedText(group, whole, TitleRoom(group)) == whole ? L"" : whole;
        request.lpszText = valueTip_.data();
        // True also for a title that fits: the request was for this tool, and Notify must not ask
        // the other answerers.
        return true;
    }
    return false;
}

HWND TForm1::CommandButton(std::size_t index) const {
    // An index outside the table throws std::out_of_range, here and in the two methods below.
    const TCommandButton& command = commands_.at(index);
    return command.Place == TCommandPlace::ContextMenu ? nullptr : Control(command.Id);
}

void TForm1::SetCommandTip(std::size_t index, const std::string& tip) {
    // Stored for every command, but only one with a button has a tooltip to update.
    commands_.at(index).Tip = ToScreen(tip);
    if (HWND button = CommandButton(index)) {
        SetFixedTip(valueTips_, button, commands_.at(index).Tip);
    }
}

void TForm1::EnableCommand(std::size_t index, bool enabled) {
    // For a context menu command this flag is all there is: the next menu that ContextMenu builds
    // shows the item grayed, while a menu already built stays as it is.
    commands_.at(index).Enabled = enabled;
    if (HWND button = CommandButton(index)) {
        EnableWindow(button, enabled ? TRUE : FALSE);
    }
}

HMENU TForm1::ContextMenu(int control) const {
    HMENU menu = nullptr;
    for (const TCommandButton& command : commands_) {
        if (command.Place != TCommandPlace::ContextMenu || command.List != control) {
            continue;
        }
        // Created at the first matching item, so a list without items gives nullptr rather than an
        // empty menu.
        if (menu == nullptr) {
            menu = CreatePopupMenu();
        }
        AppendMenuW(menu, MF_STRING | (command.Enabled ? MF_ENABLED : MF_GRAYED),
                    static_cast<UINT_PTR>(command.Id), command.Caption.c_str());
    }
    return menu;
}

bool TForm1::OpenContextMenu(HWND control, POINT at) {
    const int id = GetDlgCtrlID(control);
    // Built only to learn whether the list has a menu, then destroyed. The menu itself is left to
    // whoever receives the ContextMenu event.
    HMENU menu = ContextMenu(id);
    if (menu == nullptr) {
        return false;
    }
    DestroyMenu(menu);
    // The lists with context menus are check lists: the menu acts on the line under the mouse,
    // or on the picked line when the keyboard asked.
    int line = SelectedLine(control);
    // Windows sends -1, -1 for the menu key. The mouse position is in screen coordinates and must
    // be made relative to the list for the hit test.
    if (at.x != -1 || at.y != -1) {
        LVHITTESTINFO hit{};
        hit.pt = at;
        ScreenToClient(control, &hit.pt);
        line = ListView_HitTest(control, &hit);
    } else if (line >= 0) {
        RECT bounds{};
        ListView_GetItemRect(control, line, &bounds, LVIR_LABEL);
        // From the keyboard the menu is to open at the lower left corner of the selected line's
        // text.
        at = {bounds.left, bounds.bottom};
        ClientToScreen(control, &at);
    }
    // No line under the mouse or none selected: nothing is reported, but the request still counts
    // as handled.
    if (line < 0) {
        return true;
    }
    if (SelectedLine(control) != line) {
        SelectCheckLine(control, line);
        // The pick goes out before the menu event, so that the receiver has this line as the
        // current one when it prepares the menu.
        Report({id, TEventKind::Picked, line});
    }
    Report({id, TEventKind::ContextMenu, line, false, at});
    return true;
}

std::optional<std::size_t> TForm1::CommandOf(int id) const {
    for (std::size_t index = 0; index < commands_.size(); ++index) {
        if (commands_[index].Id == id) {
            return index;
        }
    }
    return std::nullopt;
}

HWND TForm1::Control(int id) const {
    // GetDlgItem searches direct children only, so the pages are asked one by one after the
    // window. An id must be unique across all of them, as the first match wins.
    if (HWND control = GetDlgItem(Handle(), id)) {
        return control;
    }
    for (HWND page : pages_) {
        if (HWND control = GetDlgItem(page, id)) {
            return control;
        }
    }
    return nullptr;
}

int TForm1::CurrentPage() const {
    return TabCtrl_GetCurSel(Control(PageControl1));
}

void TForm1::ShowPage(int page) {
    // Setting the tab by code sends no TCN_SELCHANGE, so Notify can call this method without a
    // loop, and the pages must be switched here.
    TabCtrl_SetCurSel(Control(PageControl1), page);
    for (std::size_t shown = 0; shown < pages_.size(); ++shown) {
        ShowWindow(pages_[shown], static_cast<int>(shown) == page ? SW_SHOW : SW_HIDE);
    }
}

void TForm1::SetScriptOptionsVisible(bool visible) {
    scriptOptionsVisible_ = visible;
    for (int id : {GB143, R_SceneryBG, R_WriteKM, r_Stats}) {
        ShowWindow(Control(id), visible ? SW_SHOW : SW_HIDE);
    }
    // Layout reads scriptOptionsVisible_, so the flag is set first. ColumnWidth ignores it, and
    // the column stays equally wide either way.
    Layout(false);
}

void TForm1::Close() {
    // Makes a call without a window do nothing.
    if (Handle() == nullptr) {
        return;
    }
    if (OnClose) {
        // Runs while the controls still exist and can be read; OnDestroyed follows from WM_DESTROY
        // during DestroyWindow.
        OnClose();
    }
    DestroyWindow(Handle());
}

void TForm1::SetFocusBack() {
    // The remembered control may be gone, or hidden on a page that is no longer shown;
    // IsWindowVisible also looks at its parents. The first control in tab order then takes its
    // place.
    if (lastFocus_ == nullptr || !IsWindow(lastFocus_) || !IsWindowVisible(lastFocus_)) {
        lastFocus_ = tabOrder_.empty() ? nullptr : tabOrder_.front();
    }
    if (lastFocus_ != nullptr) {
        SetFocus(lastFocus_);
    }
}

void TForm1::Report(const TControlEvent& event) {
    if (OnEvent) {
        OnEvent(event);
    }
}

void TForm1::Command(int id, int code, HWND control) {
    // A choice from a menu arrives with code 0 as well, the value of BN_CLICKED, and CommandOf
    // knows the context menu commands too, so this branch serves buttons and menu items.
    if (code == BN_CLICKED && CommandOf(id)) {
        Report({id, TEventKind::Clicked});
    } else if (code == BN_CLICKED &&
               std::find(kOptionBoxIds.begin(), kOptionBoxIds.end(), id) != kOptionBoxIds.end()) {
        // The box has already flipped when the click is reported, so this is the new mark.
        Report({id, TEventKind::Clicked, -1, IsChecked(control)});
    } else if (id == CBCars && code == CBN_SELCHANGE) {
        // Without a selection the combo box answers -1, the same value TControlEvent uses for no
        // line.
        Report(
            {id, TEventKind::Picked, static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0))});
    } else if (id == LBTracks && code == LBN_SELCHANGE) {
        Report(
            {id, TEventKind::Picked, static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0))});
    }
}

LRESULT TForm1::Notify(NMHDR& notice) {
    const int id = static_cast<int>(notice.idFrom);
    switch (notice.code) {
        case LVN_ITEMCHANGING:
            // TRUE tells the list view to refuse the change.
            return RefusesChange(reinterpret_cast<const NMLISTVIEW&>(notice)) ? TRUE : FALSE;
        case LVN_ITEMCHANGED:
            if (const auto change = PlayerChange(reinterpret_cast<const NMLISTVIEW&>(notice))) {
                // The toggled line becomes the selected line, as a click on its text makes it.
                if (change->Toggled && SelectedLine(notice.hwndFrom) != change->Line) {
                    SelectCheckLine(notice.hwndFrom, change->Line);
                    Report({id, TEventKind::Picked, change->Line});
                }
                if (change->Picked) {
                    Report({id, TEventKind::Picked, change->Line});
                }
                if (change->Toggled) {
                    Report({id, TEventKind::Toggled, change->Line, change->Checked});
                }
            }
            return 0;
        case NM_CUSTOMDRAW:
            if (id == CLBProfiles || id == CLBSceneries || id == CLBMissions) {
                return DrawGrayedLines(reinterpret_cast<NMLVCUSTOMDRAW&>(notice));
            }
            return CDRF_DODEFAULT;
        case TTN_GETDISPINFOW: {
            auto& request = reinterpret_cast<NMTTDISPINFOW&>(notice);
            // The first one that knows the tool answers and the rest are skipped; all three put
            // their text in valueTip_.
            if (!AnswerTitleTip(request) && !AnswerLineTip(request, valueTip_)) {
                AnswerValueTip(request, valueTip_);
            }
            return 0;
        }
        case TVN_SELCHANGEDW: {
            // A stock mission's node opens when it is selected.
            const auto& tree = reinterpret_cast<const NMTREEVIEWW&>(notice);
            // The new item is null when the selection is cleared.
            if (tree.itemNew.hItem != nullptr) {
                TreeView_Expand(notice.hwndFrom, tree.itemNew.hItem, TVE_EXPAND);
            }
            return 0;
        }
        case TCN_SELCHANGE:
            ShowPage(CurrentPage());
            return 0;
        default:
            return 0;
    }
}

void TForm1::Dropped(HDROP drop) {
    std::vector<std::string> dropped;
    // The index 0xFFFFFFFF asks for the number of names instead of a name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // Without a buffer the call returns the length without the terminating null. The second
        // call gets size + 1, and its null falls on the one the string already ends with.
        std::wstring name(DragQueryFileW(drop, i, nullptr, 0), L'\0');
        DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
        dropped.push_back(PathToUtf8(std::filesystem::path(name)));
    }
    // The shell's drag ends here; the install asks its question after it.
    DragFinish(drop);
    // Without an add-on source among the names, or without a callback, the drop has no effect.
    if (const std::optional<std::string> source = FirstAddonSource(dropped);
        source && OnAddonSourceDropped) {
        OnAddonSourceDropped(*source);
    }
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DROPFILES:
            Dropped(reinterpret_cast<HDROP>(wParam));
            return 0;
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<NMHDR*>(lParam));
        case WM_CONTEXTMENU:
            if (OpenContextMenu(reinterpret_cast<HWND>(wParam),
                                {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
                return 0;
            }
            return OwnWindow::HandleMessage(message, wParam, lParam);
        case WM_CLOSE:
            Close();
            return 0;
        case WM_ENDSESSION:
            // The player logs off or Windows shuts down: the window closes as by its button.
            if (wParam != FALSE) {
                Close();
            }
            return 0;
        case WM_DESTROY:
            if (OnDestroyed) {
                OnDestroyed();
            }
            return 0;
        case WM_DPICHANGED:
            // Also fits the window anew, with a font, icons and sizes for the new DPI.
            Layout(true);
            return 0;
        case WM_ACTIVATE:
            // The focus leaves with the window and comes back to where it was, at first to the
            // first control in tab order.
            if (LOWORD(wParam) == WA_INACTIVE) {
                // IsChild also accepts controls inside the pages. With the focus elsewhere, the
                // control remembered before is kept.
                if (HWND focus = GetFocus(); focus != nullptr && IsChild(Handle(), focus)) {
                    lastFocus_ = focus;
                }
            } else {
                SetFocusBack();
            }
            return 0;
        case WM_SETFOCUS:
            // The window itself has no use for the keyboard and passes the focus on to a control.
            SetFocusBack();
            return 0;
        case WM_NEXTDLGCTL:
            // The dialog keys move on from a label whose key was pressed to its list.
            SetFocus(lParam != 0 ? reinterpret_cast<HWND>(wParam)
                                 : GetNextDlgTabItem(Handle(), GetFocus(), wParam != 0));
            return 0;
        default:
            return OwnWindow::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zr9::win32
