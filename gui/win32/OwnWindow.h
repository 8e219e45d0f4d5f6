#pragma once

#include <windows.h>

namespace zr9::win32 {

// A top-level window whose messages go to an object: the main window, the splash, the About
// box.
class OwnWindow {
  public:
    OwnWindow() = default;
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;
    virtual ~OwnWindow();

    HWND Handle() const { return window_; }

  protected:
    // Makes the window, of a class of its own registered on first use, with a client area of
    // `width` by `height` (at 96 DPI) centred on the primary screen's free area.
    void Create(const wchar_t* windowClass, const wchar_t* caption, DWORD style,
                DWORD extendedStyle, HWND owner, int width, int height);
    // The default handling, and the scrolling of a client area larger than the window's.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Keeps the client area at its size at the window's DPI and centres the window on the
    // screen's free area. A window that would not fit is made as large as the free area, and
    // its client area scrolls.
    void FitClientArea(int width, int height);
    // Scrolls the client area back to its top left corner, where the children are placed.
    void ScrollToOrigin();

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The scroll bars for the client area's full size against the room the window gives it;
    // a bar shows only while its direction lacks room.
    void UpdateScrollBars();
    // Scrolls to a position of a bar (SB_HORZ or SB_VERT), kept within its range.
    void ScrollTo(int bar, int position);
    void OnScroll(int bar, int request);

    HWND window_ = nullptr;
    SIZE fullClient_{};  // in pixels of the screen
    POINT scrolled_{};   // how far the client area is scrolled
};

// The program's instance, which owns the window classes.
HINSTANCE ProgramInstance();

// Registers a window class of the program's, unless it is already: the windows' own background,
// the arrow cursor and, for top-level windows, the program's icon.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool withProgramIcon);

}  // namespace zr9::win32
