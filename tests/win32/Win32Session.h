#pragma once

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Commands.h"
#include "gui/win32/CheckList.h"
#include "gui/win32/ControlIds.h"
#include "gui/win32/DesktopProgram.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/gamegen/GameFolderOptions.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// A message box as the program asked for it.
struct TShownMessage {
    HWND Owner = nullptr;
    std::wstring Text;
    std::wstring Caption;
};

// The desktop, recorded: message boxes return at once, nothing is opened, and the folder
// dialog answers FolderAnswer (empty: cancelled), the add-on choosers ArchiveAnswer and
// AddonFolderAnswer.
struct TRecordingDesktop {
    std::vector<TShownMessage> Messages;
    std::vector<std::wstring> Opened;
    bool RefuseOpen = false;
    std::wstring FolderAnswer;
    std::vector<std::wstring> FolderDialogStarts;
    std::wstring ArchiveAnswer;
    std::wstring AddonFolderAnswer;
    std::vector<TShownMessage> Questions;
    bool YesAnswer = false;  // what every question is answered
    // The menus shown, by the captions of their items; the item captioned MenuChoice is chosen.
    std::vector<std::vector<std::wstring>> Menus;
    std::wstring MenuChoice;

    win32::TDesktopServices Services() {
        win32::TDesktopServices services;
        services.ShowMessageBox = [this](HWND owner, const std::wstring& text,
                                         const std::wstring& caption) {
            Messages.push_back({owner, text, caption});
        };
        services.Open = [this](HWND, const std::wstring& target, const std::wstring&) {
            Opened.push_back(target);
            return !RefuseOpen;
        };
        services.ChooseFolder = [this](HWND, const std::wstring& start) {
            FolderDialogStarts.push_back(start);
            return FolderAnswer;
        };
        services.ChooseArchive = [this](HWND) { return ArchiveAnswer; };
        services.ChooseAddonFolder = [this](HWND) { return AddonFolderAnswer; };
        services.AskYesNo = [this](HWND owner, const std::wstring& text,
                                   const std::wstring& caption) {
            Questions.push_back({owner, text, caption});
            return YesAnswer;
        };
        services.ShowMenu = [this](HWND, HMENU menu, POINT) {
            std::vector<std::wstring> captions;
            UINT chosen = 0;
            for (int item = 0; item < GetMenuItemCount(menu); ++item) {
                wchar_t caption[256] = {};
                GetMenuStringW(menu, static_cast<UINT>(item), caption, 256, MF_BYPOSITION);
                captions.emplace_back(caption);
                if (captions.back() == MenuChoice &&
                    (GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION) & MF_GRAYED) == 0) {
                    chosen = GetMenuItemID(menu, item);
                }
            }
            Menus.push_back(captions);
            return chosen;
        };
        return services;
    }
};

// The desktop program's windows on a generated game folder.
class TWin32Session {
  public:
    explicit TWin32Session(const gamegen::TGameFolderOptions& options = gamegen::DemoPreset()) {
        gamegen::GenerateGameFolder(Game.Path(), options);
        program_ = std::make_unique<win32::DesktopProgram>(services_, clock_);
    }

    bool Start() { return program_->Start(Game.Path()); }

    HWND Control(int id) { return program_->MainWindow().Control(id); }
    HWND Window() { return program_->MainWindow().Handle(); }
    const TState& State() const { return program_->State(); }
    win32::DesktopProgram& Program() { return *program_; }

    TempFolder Game;
    TRecordingDesktop Desktop;

  private:
    SystemClock clock_;
    win32::TDesktopServices services_ = Desktop.Services();
    std::unique_ptr<win32::DesktopProgram> program_;
};

// The settings file the window saved; empty while there is none.
inline std::string SettingsOf(const TWin32Session& session) {
    const std::filesystem::path settings = session.Game / "ZR9Man.ini";
    return std::filesystem::exists(settings) ? ReadBytes(settings) : std::string();
}

inline std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// The first window of this thread that `wanted` takes; other programs of the test run may
// show theirs on the same display. Null when there is none.
inline HWND FindThreadWindow(const std::function<bool(HWND window)>& wanted) {
    struct TSearch {
        const std::function<bool(HWND)>& Wanted;
        HWND Found = nullptr;
    } search{wanted};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<TSearch*>(context);
            if (search.Wanted(window)) {
                search.Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

inline std::wstring ClassOf(HWND window) {
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    return kind;
}

// The tip a control shows, from the tooltips its window owns; empty when it has none.
inline std::wstring ToolTipOf(HWND owner, HWND control) {
    std::wstring found;
    FindThreadWindow([&](HWND window) {
        if (ClassOf(window) != TOOLTIPS_CLASSW || GetWindow(window, GW_OWNER) != owner) {
            return false;
        }
        wchar_t text[256] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = GetParent(control);
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = text;
        SendMessageW(window, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        found = text;
        return !found.empty();
    });
    return found;
}

inline std::vector<std::wstring> CheckListLines(HWND list) {
    std::vector<std::wstring> lines;
    for (int line = 0; line < ListView_GetItemCount(list); ++line) {
        wchar_t text[512] = {};
        ListView_GetItemText(list, line, 0, text, 512);
        lines.emplace_back(text);
    }
    return lines;
}

// A click of the mouse on the check box of a line, where the list's hit test finds it.
inline void ClickCheckBox(HWND list, int line) {
    RECT bounds{};
    ListView_GetItemRect(list, line, &bounds, LVIR_BOUNDS);
    const int y = (bounds.top + bounds.bottom) / 2;
    for (int x = bounds.left; x < bounds.right; ++x) {
        LVHITTESTINFO hit{};
        hit.pt = {x, y};
        if (ListView_HitTest(list, &hit) == line && (hit.flags & LVHT_ONITEMSTATEICON) != 0) {
            SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
            SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            return;
        }
    }
    ADD_FAILURE() << "no check box on line " << line;
}

// The player picks a line of a check list.
inline void PickLine(HWND list, int line) {
    ListView_SetItemState(list, line, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// The player asks for the context menu of a line, as a right click on it does.
inline void OpenContextMenu(HWND window, HWND list, int line) {
    RECT bounds{};
    ListView_GetItemRect(list, line, &bounds, LVIR_LABEL);
    POINT at{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    ClientToScreen(list, &at);
    SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
}

// A click on the tab of a page.
inline void ClickTab(HWND tabs, int page) {
    RECT tab{};
    TabCtrl_GetItemRect(tabs, page, &tab);
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(tabs, WM_LBUTTONUP, 0, at);
}

inline void Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

inline win32::TMark MarkOf(HWND list, int line) {
    return win32::MarkOf(list, line);
}

// The place of the command `name` in the table the window's buttons are made from.
inline std::size_t CommandIndex(const std::string& name) {
    const TCommandTable commands = StandardCommands();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        if (commands[index].Name == name) {
            return index;
        }
    }
    ADD_FAILURE() << "no command " << name;
    return 0;
}

}  // namespace zr9::test
