/*
 * Binds a Win32 window to a C++ object and scrolls a client area too large for the screen. Create
 * hands `this` to CreateWindowExW; Procedure stores it in the window's user data at WM_NCCREATE
 * and passes messages to the virtual HandleMessage until WM_NCDESTROY cuts the link. FitClientArea
 * sets fullClient_, from which UpdateScrollBars sets the ranges of the bars, and each scroll
 * request ends in ScrollTo, where scrolled_ changes together with the position of the children.
 * Children are placed relative to the unscrolled origin, so ScrollToOrigin has to come before
 * placing them.
 */
#include "gui/win32/OwnWindow.h"

#include <algorithm>
#include <tuple>

#include "gui/win32/Controls.h"
#include "gui/win32/Pictures.h"

namespace zr9::win32 {

HINSTANCE ProgramInstance() {
    return GetModuleHandleW(nullptr);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool withProgramIcon) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    // A class name already known keeps the procedure and icon of its first registration; the
    // arguments of a later call are ignored.
    if (GetClassInfoExW(ProgramInstance(), name, &known)) {
        return;
    }
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof registered;
    registered.lpfnWndProc = procedure;
    registered.hInstance = ProgramInstance();
    registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registered.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    registered.lpszClassName = name;
    if (withProgramIcon) {
        registered.hIcon = ProgramIcon(32);
        registered.hIconSm = ProgramIcon(16);
    }
    RegisterClassExW(&registered);
}

OwnWindow::~OwnWindow() {
    // The user data is cleared first because the derived part of the object is already gone:
    // messages sent by DestroyWindow then end in DefWindowProcW instead of a virtual call. After
    // WM_NCDESTROY window_ is null and nothing is left to destroy.
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void OwnWindow::Create(const wchar_t* windowClass, const wchar_t* caption, DWORD style,
                       DWORD extendedStyle, HWND owner, int width, int height) {
    RegisterWindowClass(windowClass, Procedure, true);
    // The result is not stored, since Procedure sets window_ while this call is still running. The
    // size passed is provisional; FitClientArea replaces it once the window's DPI can be asked.
    CreateWindowExW(extendedStyle, windowClass, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, width,
                    height, owner, nullptr, ProgramInstance(), this);
    FitClientArea(width, height);
}

void OwnWindow::FitClientArea(int width, int height) {
    ScrollToOrigin();
    const TScale scale = ScaleOf(window_);
    fullClient_ = {scale(width), scale(height)};
    RECT frame{0, 0, fullClient_.cx, fullClient_.cy};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    // Covers the border and caption alone; the room for scroll bars is added below, when it is
    // known which are needed.
    AdjustWindowRectExForDpi(&frame, style & ~(WS_HSCROLL | WS_VSCROLL), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)),
                             static_cast<UINT>(scale.Dpi));
    RECT free{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &free, 0);
    const int freeWidth = free.right - free.left;
    const int freeHeight = free.bottom - free.top;
    int outerWidth = frame.right - frame.left;
    int outerHeight = frame.bottom - frame.top;
    // A scroll bar in one direction takes room from the other: the window grows by it as far
    // as the screen allows.
    if (outerHeight > freeHeight) {
        outerWidth += GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(scale.Dpi));
    }
    // Tested after the width may have grown. With a free area of 1000 by 700, a frame of 990 by
    // 720 and bars of 17, the width becomes 1007, so a horizontal bar is needed too and the height
    // becomes 737; both are then cut to 1000 by 700.
    if (outerWidth > freeWidth) {
        outerHeight += GetSystemMetricsForDpi(SM_CYHSCROLL, static_cast<UINT>(scale.Dpi));
    }
    outerWidth = std::min(outerWidth, freeWidth);
    outerHeight = std::min(outerHeight, freeHeight);
    // The free area need not start at 0, 0: a taskbar at the left or top shifts it, hence
    // free.left and free.top.
    SetWindowPos(window_, nullptr, free.left + (freeWidth - outerWidth) / 2,
                 free.top + (freeHeight - outerHeight) / 2, outerWidth, outerHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars();
}

void OwnWindow::UpdateScrollBars() {
    // Setting one bar can show or hide it and so change the room of the other: twice settles.
    for (int pass = 0; pass < 2; ++pass) {
        RECT room{};
        GetClientRect(window_, &room);
        for (const auto& [bar, full, shown] : {std::tuple{SB_HORZ, fullClient_.cx, room.right},
                                               std::tuple{SB_VERT, fullClient_.cy, room.bottom}}) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE;
            // The range includes nMax, so a full size of 501 gives 0 to 500. Windows hides the bar
            // once nPage covers that whole range.
            info.nMax = std::max<int>(full, 1) - 1;
            info.nPage = static_cast<UINT>(std::max<LONG>(shown, 0));
            SetScrollInfo(window_, bar, &info, TRUE);
        }
    }
    // The room may have grown since the last scroll; ScrollTo clamps the old offset to the new
    // range and moves the children with it.
    ScrollTo(SB_HORZ, scrolled_.x);
    ScrollTo(SB_VERT, scrolled_.y);
}

void OwnWindow::ScrollToOrigin() {
    ScrollTo(SB_HORZ, 0);
    ScrollTo(SB_VERT, 0);
}

void OwnWindow::ScrollTo(int bar, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(window_, bar, &info);
    // The last position puts the end of the content at the window's edge: with nMax 500 and a page
    // of 400 it is 101.
    const int last = std::max(0, info.nMax + 1 - static_cast<int>(info.nPage));
    position = std::clamp(position, 0, last);
    LONG& at = bar == SB_HORZ ? scrolled_.x : scrolled_.y;
    if (position != at) {
        // Content moves against the position: going from 40 to 10 shifts the children by +30,
        // right or down.
        const int by = at - position;
        ScrollWindowEx(window_, bar == SB_HORZ ? by : 0, bar == SB_VERT ? by : 0, nullptr, nullptr,
                       nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
        at = position;
    }
    // Done even when nothing moved, so that the bar's own position agrees with scrolled_.
    SetScrollPos(window_, bar, position, TRUE);
}

void OwnWindow::OnScroll(int bar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int line = ScaleOf(window_)(20);
    // A page keeps one line of the old view in sight, and is never less than a line: a room of 400
    // with a line of 20 moves by 380, a room of 30 by 20.
    const int page = std::max(static_cast<int>(info.nPage) - line, line);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= line;
            break;
        case SB_LINEDOWN:
            position += line;
            break;
        case SB_PAGEUP:
            position -= page;
            break;
        case SB_PAGEDOWN:
            position += page;
            break;
        case SB_TOP:
            position = 0;
            break;
        case SB_BOTTOM:
            // Beyond the last valid position; ScrollTo cuts it back.
            position = info.nMax;
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // Read from SCROLLINFO because the position in wParam has only 16 bits.
            position = info.nTrackPos;
            break;
        default:
            return;
    }
    ScrollTo(bar, position);
}

LRESULT OwnWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_HSCROLL:
        case WM_VSCROLL:
            // Only the window's own bars: a scroll bar control names itself in lParam.
            if (lParam == 0) {
                OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
                return 0;
            }
            break;
        case WM_MOUSEWHEEL:
            // What no child under the mouse took scrolls the window.
            if ((GetWindowLongPtrW(window_, GWL_STYLE) & WS_VSCROLL) != 0) {
                // A touchpad turns less than a notch at a time: the sign alone tells the way.
                OnScroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK OwnWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<OwnWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set before the first dispatch, so that HandleMessage can use the handle from WM_NCCREATE
        // on.
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<OwnWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Reached by messages that come before WM_NCCREATE and by those sent after the destructor has
    // cleared the link.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // The last message of the window: the object outlives it.
        const LRESULT result = self->HandleMessage(message, wParam, lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return result;
    }
    return self->HandleMessage(message, wParam, lParam);
}

}  // namespace zr9::win32
