#include "gui/win32/ValueTips.h"

#include "gui/win32/Controls.h"

namespace zr9::win32 {

HWND CreateValueTips(HWND owner) {
    HWND tips =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
    // A long value wraps within the tip.
    SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, ScaleOf(owner)(400));
    return tips;
}

void AddValueTip(HWND tips, HWND value) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(value);
    tool.uId = reinterpret_cast<UINT_PTR>(value);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void AddFixedTip(HWND tips, HWND control, const std::wstring& text) {
    std::wstring copy = text;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = copy.data();
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SetFixedTip(HWND tips, HWND control, const std::wstring& text) {
    std::wstring copy = text;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = copy.data();
    SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

namespace {

TTTOOLINFOW TitleTool(HWND box) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = GetParent(box);
    tool.uId = static_cast<UINT_PTR>(GetDlgCtrlID(box));
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    // The title's strip: the box's top edge, a line of text high.
    GetWindowRect(box, &tool.rect);
    MapWindowPoints(nullptr, tool.hwnd, reinterpret_cast<POINT*>(&tool.rect), 2);
    tool.rect.bottom = tool.rect.top + ScaleOf(box)(14);
    return tool;
}

}  // namespace

void AddTitleTip(HWND tips, HWND box) {
    TTTOOLINFOW tool = TitleTool(box);
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void PlaceTitleTip(HWND tips, HWND box) {
    TTTOOLINFOW tool = TitleTool(box);
    SendMessageW(tips, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void AnswerValueTip(NMTTDISPINFOW& request, std::wstring& text) {
    HWND value = reinterpret_cast<HWND>(request.hdr.idFrom);
    text = WindowText(value);
    RECT room{};
    GetClientRect(value, &room);
    if (TextPixels(value, text) <= room.right) {
        text.clear();
    }
    request.lpszText = text.data();
}

}  // namespace zr9::win32
