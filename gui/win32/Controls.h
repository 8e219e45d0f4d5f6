#pragma once

#include <windows.h>

#include <string>

namespace zr9::win32 {

// Sizes are given as at 96 DPI and scaled to the screen the window is on.
struct TScale {
    int Dpi = USER_DEFAULT_SCREEN_DPI;
    int operator()(int pixels) const { return MulDiv(pixels, Dpi, USER_DEFAULT_SCREEN_DPI); }
};

// The DPI of the screen a window is on (of the primary screen before there is a window).
TScale ScaleOf(HWND window);

// A child control with its id; placed later by the window's layout.
HWND CreateControl(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                   int id, DWORD extendedStyle = 0);

// Places a child at a rectangle given at 96 DPI.
void Place(HWND control, const TScale& scale, int x, int y, int width, int height);

std::wstring WindowText(HWND window);

// A caption as the control draws it: the access key's mark left out, "&&" one ampersand.
std::wstring ShownCaption(const std::wstring& caption);

// The windows' font (the dialog font at 8 points) at a DPI; the caller deletes it.
HFONT CreateWindowFont(const TScale& scale, bool bold = false);

// Gives a window and every control inside it the font.
void ApplyFont(HWND window, HFONT font);

// The width of a text in a control's font, in pixels of the screen.
int TextPixels(HWND control, const std::wstring& text);
// The same at 96 DPI.
int TextWidth(HWND control, const std::wstring& text, const TScale& scale);
// The text as it fits in `pixels` of the control's font: whole, or cut off with "…".
std::wstring ElidedText(HWND control, const std::wstring& text, int pixels);

// Whether a box's check mark is on.
bool IsChecked(HWND box);

}  // namespace zr9::win32
