#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

namespace zr9::win32 {

// A check list: a list view of one column without a header, a check box on every line. A
// grayed line (a stock scenery) shows a grayed box and refuses every toggle.
enum class TMark { Unchecked = 1, Checked = 2, Grayed = 3 };  // the state image of a line

HWND CreateCheckList(HWND parent, int id);
void AppendCheckLine(HWND list, const std::wstring& text);
// Changes made by the program, not by the player: no handler runs for them.
void SetMark(HWND list, int line, TMark mark);
TMark MarkOf(HWND list, int line);
void SelectCheckLine(HWND list, int line);
// The selected line; -1 when none is.
int SelectedLine(HWND list);
// The one column as wide as the list, or as its longest line, which then scrolls sideways.
void FitColumn(HWND list);

// What the player did, read from a change the list reports (LVN_ITEMCHANGED).
struct TCheckListChange {
    int Line = -1;
    bool Picked = false;   // the line became the selected one
    bool Toggled = false;  // its check mark was toggled
    bool Checked = false;  // the mark it shows now
};
std::optional<TCheckListChange> PlayerChange(const NMLISTVIEW& change);

// Whether a change the list is about to make (LVN_ITEMCHANGING) must be refused: the player
// toggling a grayed line.
bool RefusesChange(const NMLISTVIEW& change);

// The answer to the list's custom-draw notice (NM_CUSTOMDRAW): a grayed line's text is grayed
// like its box, stock scenery being no add-on to choose.
LRESULT DrawGrayedLines(NMLVCUSTOMDRAW& draw);

}  // namespace zr9::win32
