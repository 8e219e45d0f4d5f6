#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace zr9::win32 {

// Tips that show whole a list line cut at the list's edge, as the value tips do for a value:
// the list (a list view, a list box or a drop-down list's closed box) is a tool of the tips,
// its text asked for when the mouse rests on it. The line under the mouse is followed as it
// moves, and the tip is asked again when it moves onto another line.
void AddLineTip(HWND tips, HWND list);

// Answers the request when it is for a list of these tips: the line's whole text while it is
// cut, kept in `text`; no tip while it fits or the mouse is on no line. False for other tools.
bool AnswerLineTip(NMTTDISPINFOW& request, std::wstring& text);

}  // namespace zr9::win32
