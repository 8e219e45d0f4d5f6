#include "gui/win32/DesktopServices.h"

#include <shellapi.h>

namespace zr9::win32 {

TDesktopServices SystemDesktop() {
    TDesktopServices desktop;
    desktop.ShowMessageBox = [](HWND owner, const std::wstring& text, const std::wstring& caption) {
        MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_SETFOREGROUND);
    };
    desktop.Open = [](HWND owner, const std::wstring& target, const std::wstring& folder) {
        // ShellExecute tells success by a value above 32.
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteW(owner, L"open", target.c_str(), nullptr,
                          folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL));
        return result > 32;
    };
    return desktop;
}

}  // namespace zr9::win32
