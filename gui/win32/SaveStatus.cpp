#include "gui/win32/SaveStatus.h"

#include <commctrl.h>

#include <cwchar>

#include "gui/win32/CheckList.h"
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

void SaveStatus::Started() {
    saved_ = Marks();
    savedText_.clear();
    Update();
}

void SaveStatus::Saved(const TLocalDateTime& at, const std::vector<std::string>& written) {
    saved_ = Marks();
    wchar_t text[32];
    std::swprintf(text, 32, L"Saved at %02d:%02d:%02d", at.Hour, at.Minute, at.Second);
    savedText_ = text;
    std::wstring files = L"Files written:";
    for (const std::string& file : written) {
        files += L"\n" + ToScreen(file);
    }
    SetTip(files);
    Update();
}

void SaveStatus::SetTip(const std::wstring& text) {
    tipText_ = text;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(form_.Control(SaveStatusLine));
    tool.lpszText = tipText_.data();
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SaveStatus::Update() {
    SetWindowTextW(form_.Control(SaveStatusLine),
                   Marks() == saved_ ? savedText_.c_str() : L"Changes not saved yet");
}

std::vector<int> SaveStatus::Marks() const {
    std::vector<int> marks;
    for (const int id : {CLBProfiles, CLBSceneries, CLBMissions}) {
        HWND list = form_.Control(id);
        for (int line = 0; line < ListView_GetItemCount(list); ++line) {
            marks.push_back(static_cast<int>(MarkOf(list, line)));
        }
    }
    for (const int id : {R_SceneryBG, R_WriteKM, r_Stats, Cheat_AllCarsTracks}) {
        marks.push_back(IsChecked(form_.Control(id)) ? 1 : 0);
    }
    return marks;
}

}  // namespace zr9::win32
