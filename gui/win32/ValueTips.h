#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace zr9::win32 {

// Tooltips that show whole a value cut off with "…": each value label is a tool whose text is
// asked for when the mouse rests on it (TTN_GETDISPINFO, sent to the label's parent).
HWND CreateValueTips(HWND owner);
void AddValueTip(HWND tips, HWND value);

// A tip of fixed text on a control of the same tips (the tooltip keeps its own copy).
void AddFixedTip(HWND tips, HWND control, const std::wstring& text);
// The fixed tip of `control` becomes `text`.
void SetFixedTip(HWND tips, HWND control, const std::wstring& text);

// Answers the request: the label's whole text while it is cut off, kept in `text`; no tip
// while it fits.
void AnswerValueTip(NMTTDISPINFOW& request, std::wstring& text);

// A group box's title strip as a tool of the same tips: the box lets the mouse through to its
// page, so the tool is a rectangle of the page, named by the box's id. Its text is asked for
// as above; PlaceTitleTip follows the box when it moves.
void AddTitleTip(HWND tips, HWND box);
void PlaceTitleTip(HWND tips, HWND box);

}  // namespace zr9::win32
