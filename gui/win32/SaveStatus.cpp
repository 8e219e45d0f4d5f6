#include "gui/win32/SaveStatus.h"

#include <commctrl.h>

#include "gui/win32/ControlIds.h"
#include "gui/win32/Controls.h"
#include "gui/win32/ScreenText.h"

namespace zr9::win32 {

SaveStatus::SaveStatus(TForm1& form) : form_(form) {
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, form_.Handle(), nullptr, nullptr, nullptr);
    // Several lines, one file each.
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, ScaleOf(form_.Handle())(400));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(form_.Control(SaveStatusLine));
    tool.lpszText = tipText_.data();
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SaveStatus::Show(const std::string& line, const std::string& tip) {
    SetWindowTextW(form_.Control(SaveStatusLine), ToScreen(line).c_str());
    const std::wstring files = ToScreen(tip);
    if (files == tipText_) {
        return;
    }
    tipText_ = files;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(form_.Control(SaveStatusLine));
    tool.lpszText = tipText_.data();
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace zr9::win32
