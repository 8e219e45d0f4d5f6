/*
 * Runs a borderless splash window that repaints itself without a message loop. The setters store a
 * text and go through SetLine, which forces WM_PAINT at once; the handler lets Paint draw into a
 * bitmap and copies it to the screen in one step. Positions are in 96 DPI units, and a world
 * transform in Paint brings them to the window's DPI.
 */
#include "gui/win32/SplashWindow.h"

#include "gui/win32/Controls.h"
#include "gui/win32/Pictures.h"

namespace zr9::win32 {

namespace {

constexpr wchar_t kCredit[] = L"Picture: ZR9 Manager contributors";
// Kept free between the item line and the credit, at 96 DPI.
constexpr int kGap = 8;

void DrawLine(HDC device, const std::wstring& text, RECT room, COLORREF colour, UINT align) {
    SetTextColor(device, colour);
    // DT_NOPREFIX shows an "&" in the text as it is instead of underlining the next letter.
    DrawTextW(device, text.c_str(), static_cast<int>(text.size()), &room,
              align | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace

TForm2::TForm2() {
    Create(L"ZR9Splash", L"ZR9Man", WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr,
           kSplashWidth, kSplashHeight);
    // Shows the splash without taking the focus from the active window.
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(Handle());
}

void TForm2::SetLine(std::wstring& line, const std::wstring& text) {
    line = text;
    InvalidateRect(Handle(), nullptr, FALSE);
    // Sends WM_PAINT straight to the window procedure, so the new text shows before this returns.
    UpdateWindow(Handle());
}

void TForm2::SetItemLine(const std::wstring& text) {
    // Must precede SetLine, which paints at once and reads the flag; HideItemLine keeps the same
    // order.
    itemShown_ = true;
    SetLine(label3_, text);
}

void TForm2::HideItemLine() {
    itemShown_ = false;
    SetLine(label3_, std::wstring());
}

void TForm2::SetStaysOnTop(bool onTop) {
    // The flags make the zero position and size ignored; only the stacking order changes.
    SetWindowPos(Handle(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm2::Paint(HDC device) {
    const TScale scale = ScaleOf(Handle());
    // The picture and the lines are laid out at 96 DPI; a scaled world draws them at the
    // screen's.
    SetGraphicsMode(device, GM_ADVANCED);
    // At 144 DPI the factor is 1.5, and x = 100 lands on pixel 150.
    const float factor = static_cast<float>(scale.Dpi) / USER_DEFAULT_SCREEN_DPI;
    const XFORM scaled{factor, 0, 0, factor, 0, 0};
    SetWorldTransform(device, &scaled);
    PaintSplashPicture(device);

    // The window's scale is not passed, since the world transform already enlarges the text.
    HFONT font = CreateWindowFont({});
    HGDIOBJ old = SelectObject(device, font);
    SetBkMode(device, TRANSPARENT);
    // The credit keeps to its text at the right edge; the item line ends a gap before it.
    SIZE credit{};
    GetTextExtentPoint32W(device, kCredit, static_cast<int>(wcslen(kCredit)), &credit);
    // Measured with the font selected: a credit 180 wide starts at 378, and the item line ends at
    // 370.
    const int creditLeft = kSplashWidth - 12 - credit.cx - 1;
    DrawLine(device, kCredit, {creditLeft, 240, kSplashWidth - 12, 256}, RGB(192, 192, 192),
             DT_RIGHT);
    const COLORREF white = RGB(255, 255, 255);
    DrawLine(device, label1_, {12, 214, 312, 230}, white, DT_LEFT);
    DrawLine(device, label2_, {12, 234, 162, 250}, white, DT_LEFT);
    if (itemShown_) {
        DrawLine(device, label3_, {162, 234, creditLeft - kGap, 250}, white, DT_LEFT);
    }
    SelectObject(device, old);
    DeleteObject(font);
}

LRESULT TForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC screen = BeginPaint(Handle(), &paint);
            // Drawn off screen first: the lines change many times a second during a scan.
            RECT client{};
            GetClientRect(Handle(), &client);
            HDC memory = CreateCompatibleDC(screen);
            HBITMAP picture = CreateCompatibleBitmap(screen, client.right, client.bottom);
            HGDIOBJ old = SelectObject(memory, picture);
            Paint(memory);
            BitBlt(screen, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
            SelectObject(memory, old);
            DeleteObject(picture);
            DeleteDC(memory);
            EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            // Claims the background as erased; filling it first would flicker, and Paint covers
            // the whole area.
            return 1;
        case WM_DPICHANGED:
            FitClientArea(kSplashWidth, kSplashHeight);
            return 0;
        default:
            return OwnWindow::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zr9::win32
