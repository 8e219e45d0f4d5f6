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
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Keeps the client area at its size at the window's DPI and centres the window.
    void FitClientArea(int width, int height);

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
};

// The program's instance, which owns the window classes.
HINSTANCE ProgramInstance();

// Registers a window class of the program's, unless it is already: the windows' own background,
// the arrow cursor and, for top-level windows, the program's icon.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool withProgramIcon);

}  // namespace zr9::win32
