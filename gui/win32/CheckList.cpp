#include "gui/win32/CheckList.h"

#include "gui/win32/Controls.h"

namespace zr9::win32 {

namespace {

// Set while the program changes the list: its changes are no player's.
constexpr wchar_t kQuiet[] = L"zr9.quiet";

class Quietly {
  public:
    explicit Quietly(HWND list) : list_(list) { SetPropW(list_, kQuiet, list_); }
    Quietly(const Quietly&) = delete;
    Quietly& operator=(const Quietly&) = delete;
    ~Quietly() { RemovePropW(list_, kQuiet); }

  private:
    HWND list_;
};

bool IsQuiet(HWND list) {
    return GetPropW(list, kQuiet) != nullptr;
}

int StateImage(UINT state) {
    return static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
}

// The list's state images hold an unchecked and a checked box; the grayed box is added as the
// third.
void AddGrayedBox(HWND list) {
    HIMAGELIST images = ListView_GetImageList(list, LVSIL_STATE);
    int width = 0;
    int height = 0;
    if (images == nullptr || !ImageList_GetIconSize(images, &width, &height)) {
        return;
    }
    HDC screen = GetDC(list);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP box = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, box);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, GetSysColorBrush(COLOR_WINDOW));
    RECT frame{1, 1, width - 1, height - 1};
    DrawFrameControl(memory, &frame, DFC_BUTTON,
                     DFCS_BUTTON3STATE | DFCS_CHECKED | DFCS_INACTIVE | DFCS_FLAT);
    SelectObject(memory, old);
    ImageList_Add(images, box, nullptr);
    DeleteObject(box);
    DeleteDC(memory);
    ReleaseDC(list, screen);
}

}  // namespace

HWND CreateCheckList(HWND parent, int id) {
    HWND list = CreateControl(parent, WC_LISTVIEWW, L"",
                              WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER |
                                  LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                              id);
    ListView_SetExtendedListViewStyle(
        list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    ListView_InsertColumn(list, 0, &column);
    AddGrayedBox(list);
    return list;
}

void AppendCheckLine(HWND list, const std::wstring& text) {
    const Quietly quietly(list);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = ListView_GetItemCount(list);
    item.pszText = const_cast<wchar_t*>(text.c_str());
    const int line = ListView_InsertItem(list, &item);
    ListView_SetItemState(list, line, INDEXTOSTATEIMAGEMASK(static_cast<int>(TMark::Unchecked)),
                          LVIS_STATEIMAGEMASK);
}

void SetMark(HWND list, int line, TMark mark) {
    const Quietly quietly(list);
    ListView_SetItemState(list, line, INDEXTOSTATEIMAGEMASK(static_cast<int>(mark)),
                          LVIS_STATEIMAGEMASK);
}

TMark MarkOf(HWND list, int line) {
    return static_cast<TMark>(StateImage(ListView_GetItemState(list, line, LVIS_STATEIMAGEMASK)));
}

void SelectCheckLine(HWND list, int line) {
    const Quietly quietly(list);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, line, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(list, line, FALSE);
}

int SelectedLine(HWND list) {
    return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

void FitColumn(HWND list) {
    ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE);
    RECT client{};
    GetClientRect(list, &client);
    if (ListView_GetColumnWidth(list, 0) < client.right) {
        ListView_SetColumnWidth(list, 0, client.right);
    }
}

std::optional<TCheckListChange> PlayerChange(const NMLISTVIEW& change) {
    if (IsQuiet(change.hdr.hwndFrom) || change.iItem < 0 || (change.uChanged & LVIF_STATE) == 0) {
        return std::nullopt;
    }
    TCheckListChange what;
    what.Line = change.iItem;
    what.Picked =
        (change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0;
    // A line's first state image comes with the line: no toggle.
    const int before = StateImage(change.uOldState);
    const int after = StateImage(change.uNewState);
    what.Toggled = before != 0 && after != 0 && before != after;
    what.Checked = after == static_cast<int>(TMark::Checked);
    if (!what.Picked && !what.Toggled) {
        return std::nullopt;
    }
    return what;
}

bool RefusesChange(const NMLISTVIEW& change) {
    if (IsQuiet(change.hdr.hwndFrom) || change.iItem < 0 || (change.uChanged & LVIF_STATE) == 0 ||
        ((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK) == 0) {
        return false;
    }
    return MarkOf(change.hdr.hwndFrom, change.iItem) == TMark::Grayed;
}

LRESULT DrawGrayedLines(NMLVCUSTOMDRAW& draw) {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        return CDRF_NOTIFYITEMDRAW;
    }
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
        MarkOf(draw.nmcd.hdr.hwndFrom, static_cast<int>(draw.nmcd.dwItemSpec)) == TMark::Grayed) {
        draw.clrText = GetSysColor(COLOR_GRAYTEXT);
    }
    return CDRF_DODEFAULT;
}

}  // namespace zr9::win32
