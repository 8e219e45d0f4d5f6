#include "gui/win32/OwnWindow.h"

#include "gui/win32/Controls.h"
#include "gui/win32/Pictures.h"

namespace zr9::win32 {

HINSTANCE ProgramInstance() {
    return GetModuleHandleW(nullptr);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, bool withProgramIcon) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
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
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void OwnWindow::Create(const wchar_t* windowClass, const wchar_t* caption, DWORD style,
                       DWORD extendedStyle, HWND owner, int width, int height) {
    RegisterWindowClass(windowClass, Procedure, true);
    CreateWindowExW(extendedStyle, windowClass, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, width,
                    height, owner, nullptr, ProgramInstance(), this);
    FitClientArea(width, height);
}

void OwnWindow::FitClientArea(int width, int height) {
    const TScale scale = ScaleOf(window_);
    RECT frame{0, 0, scale(width), scale(height)};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)),
                             static_cast<UINT>(scale.Dpi));
    RECT free{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &free, 0);
    const int outerWidth = frame.right - frame.left;
    const int outerHeight = frame.bottom - frame.top;
    SetWindowPos(window_, nullptr, free.left + (free.right - free.left - outerWidth) / 2,
                 free.top + (free.bottom - free.top - outerHeight) / 2, outerWidth, outerHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT OwnWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK OwnWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<OwnWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<OwnWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
