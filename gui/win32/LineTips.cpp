#include "gui/win32/LineTips.h"

#include "gui/win32/Controls.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>

namespace zr9::win32 {

namespace {

constexpr UINT_PTR kLineFollower = 0x4c54;             // the subclass that follows the mouse
constexpr wchar_t kHoveredLine[] = L"ZR9HoveredLine";  // the line under the mouse, plus one

enum class TListKind { ListView, ListBox, ComboBox, Other };

TListKind KindOf(HWND list) {
    wchar_t name[32] = {};
    GetClassNameW(list, name, 32);
    const std::wstring kind(name);
    if (kind == WC_LISTVIEWW) {
        return TListKind::ListView;
    }
    if (kind == L"ListBox") {
        return TListKind::ListBox;
    }
    if (kind == L"ComboBox") {
        return TListKind::ComboBox;
    }
    return TListKind::Other;
}

int LineAt(HWND list, POINT point) {
    if (KindOf(list) == TListKind::ListView) {
        LVHITTESTINFO hit{};
        hit.pt = point;
        return ListView_HitTest(list, &hit);
    }
    const LRESULT found = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    return HIWORD(found) != 0 ? -1 : static_cast<int>(LOWORD(found));
}

LRESULT CALLBACK FollowLine(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR tips) {
    if (message == WM_MOUSEMOVE) {
        const int line = LineAt(list, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        const auto stored = reinterpret_cast<INT_PTR>(GetPropW(list, kHoveredLine)) - 1;
        if (line != stored) {
            SetPropW(list, kHoveredLine, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(line) + 1));
            // The tip shown is the former line's: it is asked for again.
            SendMessageW(reinterpret_cast<HWND>(tips), TTM_UPDATE, 0, 0);
        }
    } else if (message == WM_NCDESTROY) {
        RemovePropW(list, kHoveredLine);
        RemoveWindowSubclass(list, FollowLine, kLineFollower);
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

int HoveredLine(HWND list) {
    return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(list, kHoveredLine)) - 1);
}

struct TShownLine {
    std::wstring Text;
    int Room = 0;  // the pixels the text has within the list's visible area
};

std::optional<TShownLine> ListViewLine(HWND list, int line) {
    if (line < 0 || line >= ListView_GetItemCount(list)) {
        return std::nullopt;
    }
    // The list tells no line's length: the buffer grows until the line fits with room over.
    std::wstring text(256, L'\0');
    std::size_t length = 0;
    for (;; text.resize(text.size() * 2)) {
        LVITEMW item{};
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        length = static_cast<std::size_t>(SendMessageW(
            list, LVM_GETITEMTEXTW, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&item)));
        if (length + 1 < text.size()) {
            break;
        }
    }
    text.resize(length);
    RECT label{};
    RECT client{};
    ListView_GetItemRect(list, line, &label, LVIR_LABEL);
    GetClientRect(list, &client);
    // A label scrolled past the left edge is cut there; otherwise the column or the list's
    // right edge, whichever comes first, may cut it.
    if (label.left < client.left) {
        return TShownLine{text, 0};
    }
    return TShownLine{text, static_cast<int>(std::min(label.right, client.right) - label.left) - 4};
}

std::wstring ListBoxLineText(HWND list, UINT lengthMessage, UINT textMessage, int line) {
    const LRESULT length = SendMessageW(list, lengthMessage, static_cast<WPARAM>(line), 0);
    if (length <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, textMessage, static_cast<WPARAM>(line),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<TShownLine> ListBoxLine(HWND list, int line) {
    if (line < 0 || line >= static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0))) {
        return std::nullopt;
    }
    RECT room{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&room));
    return TShownLine{ListBoxLineText(list, LB_GETTEXTLEN, LB_GETTEXT, line),
                      static_cast<int>(room.right - room.left) - 4};
}

// A closed drop-down list shows its selected line only.
std::optional<TShownLine> ComboBoxLine(HWND list) {
    const int line = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
    COMBOBOXINFO box{};
    box.cbSize = sizeof box;
    if (line < 0 || !GetComboBoxInfo(list, &box)) {
        return std::nullopt;
    }
    return TShownLine{ListBoxLineText(list, CB_GETLBTEXTLEN, CB_GETLBTEXT, line),
                      static_cast<int>(box.rcItem.right - box.rcItem.left) - 4};
}

}  // namespace

void AddLineTip(HWND tips, HWND list) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(list);
    tool.uId = reinterpret_cast<UINT_PTR>(list);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (KindOf(list) != TListKind::ComboBox) {
        SetPropW(list, kHoveredLine, nullptr);
        SetWindowSubclass(list, FollowLine, kLineFollower, reinterpret_cast<DWORD_PTR>(tips));
    }
}

bool AnswerLineTip(NMTTDISPINFOW& request, std::wstring& text) {
    HWND list = reinterpret_cast<HWND>(request.hdr.idFrom);
    if (!IsWindow(list)) {
        return false;
    }
    std::optional<TShownLine> shown;
    switch (KindOf(list)) {
        case TListKind::ListView:
            shown = ListViewLine(list, HoveredLine(list));
            break;
        case TListKind::ListBox:
            shown = ListBoxLine(list, HoveredLine(list));
            break;
        case TListKind::ComboBox:
            shown = ComboBoxLine(list);
            break;
        case TListKind::Other:
            return false;
    }
    text.clear();
    if (shown && TextPixels(list, shown->Text) > shown->Room) {
        text = shown->Text;
    }
    request.lpszText = text.data();
    return true;
}

}  // namespace zr9::win32
