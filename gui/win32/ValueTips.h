#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace zr9::win32 {

// Tooltips that show whole a value cut off with "…": each value label is a tool whose text is
// asked for when the mouse rests on it (TTN_GETDISPINFO, sent to the label's parent).
HWND CreateValueTips(HWND owner);
void AddValueTip(HWND tips, HWND value);

// Answers the request: the label's whole text while it is cut off, kept in `text`; no tip
// while it fits.
void AnswerValueTip(NMTTDISPINFOW& request, std::wstring& text);

}  // namespace zr9::win32
