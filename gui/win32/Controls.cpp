#include "gui/win32/Controls.h"

#include <algorithm>

namespace zr9::win32 {

TScale ScaleOf(HWND window) {
    if (window != nullptr) {
        if (const UINT dpi = GetDpiForWindow(window); dpi != 0) {
            return {static_cast<int>(dpi)};
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return {dpi};
}

HWND CreateControl(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                   int id, DWORD extendedStyle) {
    return CreateWindowExW(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                           0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                           nullptr);
}

void Place(HWND control, const TScale& scale, int x, int y, int width, int height) {
    SetWindowPos(control, nullptr, scale(x), scale(y), scale(width), scale(height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ShownCaption(const std::wstring& caption) {
    std::wstring shown;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == L'&' && ++at == caption.size()) {
            break;
        }
        shown += caption[at];
    }
    return shown;
}

HFONT CreateWindowFont(const TScale& scale, bool bold) {
    // "MS Shell Dlg 2" is the system's dialog font, the successor of MS Sans Serif.
    return CreateFontW(-MulDiv(8, scale.Dpi, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       CLEARTYPE_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg 2");
}

void ApplyFont(HWND window, HFONT font) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EnumChildWindows(
        window,
        [](HWND child, LPARAM font) -> BOOL {
            SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(font));
}

namespace {

// What `measure` gives on a device context that holds the control's font.
template <typename TMeasure>
auto InControlFont(HWND control, const TMeasure& measure) {
    HDC device = GetDC(control);
    HGDIOBJ old =
        SelectObject(device, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const auto result = measure(device);
    SelectObject(device, old);
    ReleaseDC(control, device);
    return result;
}

int Pixels(HDC device, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(device, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

int TextPixels(HWND control, const std::wstring& text) {
    return InControlFont(control, [&text](HDC device) { return Pixels(device, text); });
}

std::wstring ElidedText(HWND control, const std::wstring& text, int pixels) {
    return InControlFont(control, [&text, pixels](HDC device) {
        if (Pixels(device, text) <= pixels) {
            return text;
        }
        const std::wstring ellipsis = L"\u2026";
        // One measure tells how many letters fit beside the ellipsis: a name from an add-on
        // file may run to 65535 letters.
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(device, text.c_str(), static_cast<int>(text.size()),
                              std::max(pixels - Pixels(device, ellipsis), 0), &fit, nullptr, &size);
        return text.substr(0, static_cast<std::size_t>(fit)) + ellipsis;
    });
}

int TextWidth(HWND control, const std::wstring& text, const TScale& scale) {
    return MulDiv(TextPixels(control, text), USER_DEFAULT_SCREEN_DPI, scale.Dpi) + 1;
}

bool IsChecked(HWND box) {
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace zr9::win32
