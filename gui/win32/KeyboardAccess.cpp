#include "gui/win32/KeyboardAccess.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "desktop/KeyboardAccess.h"
#include "desktop/WindowTexts.h"
#include "gui/win32/ControlIds.h"
#include "gui/win32/MainWindow.h"
#include "gui/win32/ScreenText.h"

namespace zr9::win32 {

namespace {

// The letter a caption marks, kept where a new caption needs it marked again.
constexpr wchar_t kAccessKey[] = L"zr9.accesskey";

struct TNamedControl {
    std::string_view Name;
    int Id;
    int Label;  // the label before it that shows its caption; 0: its own caption
};
constexpr std::array<TNamedControl, 11> kNamedControls{{
    {"CLBProfiles", CLBProfiles, ProfilesLabel},
    {"R_SceneryBG", R_SceneryBG, 0},
    {"R_WriteKM", R_WriteKM, 0},
    {"r_Stats", r_Stats, 0},
    {"Cheat_AllCarsTracks", Cheat_AllCarsTracks, 0},
    {"PageControl1", PageControl1, 0},
    {"CBCars", CBCars, Label141},
    {"ListCars2", ListCars2, CarsMenuLabel},
    {"CLBSceneries", CLBSceneries, Label127},
    {"LBTracks", LBTracks, TracksLabel},
    {"CLBMissions", CLBMissions, MissionsLabel},
}};

// The control and its label's id (0: none) of a name of the tab order.
std::pair<HWND, int> Find(const TForm1& window, const TCommandTable& commands,
                          std::string_view name) {
    if (name == "TWMissions") {
        return {window.Control(TWMissions), StockMissionsLabel};
    }
    for (const TNamedControl& control : kNamedControls) {
        if (control.Name == name) {
            return {window.Control(control.Id), control.Label};
        }
    }
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (commands[index].Name == name) {
            return {window.CommandButton(index), 0};
        }
    }
    return {nullptr, 0};
}

void ShowMarked(HWND control, const std::string& marked) {
    SetWindowTextW(control, ToScreen(marked).c_str());
}

bool IsDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// Shows the page `step` pages on, going round; the focus leaves a control of the page hidden
// for the tabs.
void ShowPageAfter(TForm1& window, int step) {
    HWND focus = GetFocus();
    const bool onPage =
        focus != nullptr && IsChild(window.Handle(), focus) && GetParent(focus) != window.Handle();
    window.ShowPage(static_cast<int>(PageAfter(static_cast<TPage>(window.CurrentPage()), step)));
    if (onPage) {
        SetFocus(window.Control(PageControl1));
    }
}

void MoveFocus(const std::vector<HWND>& tabOrder, bool forward) {
    std::vector<HWND> reachable;
    std::copy_if(tabOrder.begin(), tabOrder.end(), std::back_inserter(reachable),
                 [](HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); });
    if (reachable.empty()) {
        return;
    }
    HWND focus = GetFocus();
    const auto at = std::find_if(reachable.begin(), reachable.end(), [focus](HWND control) {
        return control == focus || IsChild(control, focus);
    });
    const auto count = static_cast<std::ptrdiff_t>(reachable.size());
    std::ptrdiff_t next = forward ? 0 : count - 1;
    if (at != reachable.end()) {
        next = ((at - reachable.begin()) + (forward ? 1 : -1) + count) % count;
    }
    SetFocus(reachable[static_cast<std::size_t>(next)]);
}

bool Matches(const TShortcut& shortcut, WPARAM key, bool control) {
    if (shortcut.FunctionKey != 0) {
        return !control && key == static_cast<WPARAM>(VK_F1 + shortcut.FunctionKey - 1);
    }
    return shortcut.Letter != 0 && control == shortcut.Control &&
           key == static_cast<WPARAM>(static_cast<unsigned char>(shortcut.Letter));
}

}  // namespace

std::vector<HWND> FollowKeyboardAccess(TForm1& window, const TCommandTable& commands) {
    std::vector<HWND> order;
    for (const TKeyboardControl& described : MainWindowTabOrder(commands)) {
        const auto [control, labelId] = Find(window, commands, described.Name);
        if (control == nullptr) {
            continue;
        }
        order.push_back(control);
        const std::string marked = MarkAccessKey(described.Caption, described.AccessKey);
        HWND caption = labelId == 0 ? control : GetDlgItem(GetParent(control), labelId);
        if (caption != nullptr && described.AccessKey != 0) {
            SetPropW(caption, kAccessKey,
                     reinterpret_cast<HANDLE>(static_cast<INT_PTR>(described.AccessKey)));
            if (labelId != 0) {
                // The label marks the list's key: the dialog keys take Alt with it to the list.
                SetWindowLongPtrW(caption, GWL_STYLE,
                                  GetWindowLongPtrW(caption, GWL_STYLE) & ~SS_NOPREFIX);
            }
            ShowMarked(caption, marked);
        }
        if (labelId != 0 || described.Name == "PageControl1") {
            // A list shows no text of its own: its text is its name for the readers.
            SetWindowTextW(control, ToScreen(AccessibleName(described.Caption)).c_str());
        }
    }
    HWND tabs = window.Control(PageControl1);
    for (std::size_t page = 0; page < kPageAccessKeys.size(); ++page) {
        std::wstring caption =
            ToScreen(MarkAccessKey(EscapeAmpersands(kPageCaptions[page]), kPageAccessKeys[page]));
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        TabCtrl_SetItem(tabs, static_cast<int>(page), &item);
    }
    return order;
}

void SetMarkedCaption(HWND control, const std::string& caption) {
    const auto key = static_cast<char>(reinterpret_cast<INT_PTR>(GetPropW(control, kAccessKey)));
    ShowMarked(control, MarkAccessKey(EscapeAmpersands(caption), key));
}

bool TakesWindowKey(TForm1& window, const std::vector<HWND>& tabOrder,
                    const TCommandTable& commands, const MSG& message) {
    if (GetAncestor(message.hwnd, GA_ROOT) != window.Handle()) {
        return false;
    }
    const bool control = IsDown(VK_CONTROL);
    const bool shift = IsDown(VK_SHIFT);
    if (message.message == WM_SYSKEYDOWN) {
        for (std::size_t page = 0; page < kPageAccessKeys.size(); ++page) {
            if (message.wParam == static_cast<WPARAM>(kPageAccessKeys[page])) {
                window.ShowPage(static_cast<int>(page));
                SetFocus(window.Control(PageControl1));
                return true;
            }
        }
        return false;
    }
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    switch (message.wParam) {
        case VK_TAB:
            if (control) {
                ShowPageAfter(window, shift ? -1 : 1);
            } else {
                MoveFocus(tabOrder, !shift);
            }
            return true;
        case VK_NEXT:
        case VK_PRIOR:
            if (!control) {
                return false;
            }
            ShowPageAfter(window, message.wParam == VK_NEXT ? 1 : -1);
            return true;
        default:
            break;
    }
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (Matches(commands[index].Shortcut, message.wParam, control)) {
            // As a click, but the focus stays where it is.
            HWND button = window.CommandButton(index);
            if (IsWindowEnabled(button)) {
                SendMessageW(window.Handle(), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                             reinterpret_cast<LPARAM>(button));
            }
            return true;
        }
    }
    return false;
}

}  // namespace zr9::win32
