#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/Commands.h"

#include "gui/win32/Controls.h"
#include "gui/win32/OwnWindow.h"
#include "view/View.h"

namespace zr9::win32 {

// What the player did to a control of the main window.
enum class TEventKind {
    Clicked,  // a button or an option box (Checked: its mark now)
    Picked,   // a line became the selected one (Line)
    Toggled,  // the check mark of a line (Line, Checked)
    // The context menu of a list is asked for on a line (Line, which is now the picked one),
    // at a point of the screen (At).
    ContextMenu,
};
struct TControlEvent {
    int Control = 0;
    TEventKind Kind = TEventKind::Clicked;
    int Line = -1;
    bool Checked = false;
    POINT At{};
};

// The main window: the profiles, options and commands in a column on the left, the cars,
// sceneries and missions on three pages beside it, "Sceneries" shown first. Its client area
// is 712 by 501 at 96 DPI (wider only where the screen's font needs more room in the
// column) and keeps that size at any DPI; the border is fixed. On a screen too small for it
// the window takes the screen's free area and its client area scrolls. Created hidden. It knows
// nothing of the catalogue: the view fills it, and what the player does reaches OnEvent. Its
// command buttons and its lists' context menus are made from the command table.
class TForm1 final : public OwnWindow {
  public:
    explicit TForm1(const TCommandTable& commands);
    ~TForm1() override;

    std::function<void(const TControlEvent&)> OnEvent;
    // Runs when the window closes (whatever closes it), if set.
    std::function<void()> OnClose;
    // Runs once the window is gone.
    std::function<void()> OnDestroyed;
    // Runs when a zip archive or a folder is dropped on the window, with its path (UTF-8), if
    // set.
    std::function<void(const std::string& source)> OnAddonSourceDropped;

    // A control of the window or of one of its pages, by its id (gui/win32/ControlIds.h).
    HWND Control(int id) const;
    // The button of command `index` of the table; nullptr for an item of a context menu.
    HWND CommandButton(std::size_t index) const;
    // The control of command `index` takes clicks or not.
    void EnableCommand(std::size_t index, bool enabled);
    void SetCommandTip(std::size_t index, const std::string& tip);
    // The context menu of the list `control`, its items in table order; the caller destroys
    // it. Nullptr when the list has none.
    HMENU ContextMenu(int control) const;
    // The command whose button has this id, if any.
    std::optional<std::size_t> CommandOf(int id) const;
    int CurrentPage() const;
    void ShowPage(int page);
    // An info box's title; one too long for the box ends in "…" and shows whole on hover.
    void SetInfoTitle(TInfoBox box, const std::wstring& title);
    // The group of script options; the profiles take its room while it is hidden.
    void SetScriptOptionsVisible(bool visible);
    // Closes the window as its close button does.
    void Close();
    // Tab, the page keys and the commands' shortcuts, before the dialog keys; true when the
    // key was the window's.
    bool TakesKey(const MSG& message);

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void BuildColumn(const TCommandTable& commands);
    // The command buttons from the bottom of the column up, then the select row above them.
    void PlaceCommandButtons(const TScale& scale, const std::function<int(int)>& take, int width);
    void BuildPages();
    // A value or a title of the info boxes cut off with "…" shows whole on hover.
    void AddValueTips();
    void ShowInfoTitle(TInfoBox box);
    // Answers a request for the tip of an info box's title: its whole title while the box
    // shows it cut off. False when the request is for another tool.
    bool AnswerTitleTip(NMTTDISPINFOW& request);
    // The column's width at 96 DPI.
    int ColumnWidth(const TScale& scale) const;
    // Places every control for the window's DPI; `fitWindow` also sizes and centres the
    // window around its client area.
    void Layout(bool fitWindow);
    void LayoutPages(int width, int height);
    LRESULT Notify(NMHDR& notice);
    void Command(int id, int code, HWND control);
    // A context menu asked for on `control` at `at` (on the screen; -1, -1 from the keyboard).
    bool OpenContextMenu(HWND control, POINT at);
    void Report(const TControlEvent& event);
    // Files and folders dropped from the shell: the first add-on source among them goes to
    // OnAddonSourceDropped.
    void Dropped(HDROP drop);
    void SetFocusBack();

    struct TCommandButton {
        int Id = 0;
        TCommandPlace Place = TCommandPlace::Column;
        TCommandPicture Picture = TCommandPicture::None;
        std::wstring Caption;
        int List = 0;  // the list whose context menu holds a ContextMenu command
        bool Enabled = true;
        std::wstring Tip;
    };
    std::vector<TCommandButton> commands_;
    TCommandTable commandTable_;
    std::vector<HWND> tabOrder_;
    // The control that had the focus when the window was last active; it gets it back.
    HWND lastFocus_ = nullptr;
    std::array<HWND, 3> pages_{};
    HFONT font_ = nullptr;
    bool scriptOptionsVisible_ = true;
    int clientWidth_ = 0;
    HWND valueTips_ = nullptr;
    std::wstring valueTip_;                   // the text of the tip shown
    std::array<std::wstring, 4> infoTitles_;  // whole, by TInfoBox
};

}  // namespace zr9::win32
