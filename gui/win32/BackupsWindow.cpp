#include "gui/win32/BackupsWindow.h"

#include <commctrl.h>

#include "gui/win32/ControlIds.h"
#include "gui/win32/Controls.h"
#include "gui/win32/ScreenText.h"

namespace zr9::win32 {

namespace {

constexpr int kMargin = 8;
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 26;
constexpr int kNoteHeight = 34;

void SetCell(HWND list, int line, int column, const std::string& text) {
    std::wstring shown = ToScreen(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = shown.data();
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(line),
                 reinterpret_cast<LPARAM>(&item));
}

}  // namespace

TBackupsForm::TBackupsForm(HWND owner) : owner_(owner) {
    Create(L"ZR9Backups", L"", WS_POPUP | WS_CAPTION | WS_SYSMENU,
           WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, owner, kBackupsClientWidth,
           kBackupsClientHeight);
    HWND window = Handle();
    HWND list = CreateControl(
        window, WC_LISTVIEWW, L"",
        WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
        BackupList);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    for (std::size_t column = 0; column < kBackupColumns.size(); ++column) {
        std::wstring title = ToScreen(kBackupColumns[column]);
        LVCOLUMNW header{};
        header.mask = LVCF_TEXT | LVCF_SUBITEM;
        header.pszText = title.data();
        header.iSubItem = static_cast<int>(column);
        SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header));
    }
    CreateControl(window, L"STATIC", L"", SS_NOPREFIX, BackupNote);  // wraps its words
    CreateControl(window, L"BUTTON", ToScreen(kRestoreButtonCaption), WS_TABSTOP, BackupRestore);
    CreateControl(window, L"BUTTON", ToScreen(kCloseButtonCaption), WS_TABSTOP, BackupClose);
    Layout();
}

TBackupsForm::~TBackupsForm() {
    DeleteObject(font_);
}

void TBackupsForm::Layout() {
    const TScale scale = ScaleOf(Handle());
    HWND window = Handle();
    DeleteObject(font_);
    font_ = CreateWindowFont(scale);
    ApplyFont(window, font_);
    constexpr int width = kBackupsClientWidth - 2 * kMargin;
    constexpr int buttons = kBackupsClientHeight - kMargin - kButtonHeight;
    constexpr int note = buttons - 6 - kNoteHeight;
    Place(Control(BackupList), scale, kMargin, kMargin, width, note - 6 - kMargin);
    Place(Control(BackupNote), scale, kMargin, note, width, kNoteHeight);
    Place(Control(BackupRestore), scale, kBackupsClientWidth - kMargin - 2 * kButtonWidth - 8,
          buttons, kButtonWidth, kButtonHeight);
    Place(Control(BackupClose), scale, kBackupsClientWidth - kMargin - kButtonWidth, buttons,
          kButtonWidth, kButtonHeight);
}

void TBackupsForm::Show(const TBackupsContent& content) {
    const int picked = IsWindowVisible(Handle()) ? PickedLine() : -1;
    content_ = content;
    SetWindowTextW(Handle(), ToScreen(content_.Title).c_str());
    HWND list = Control(BackupList);
    ListView_DeleteAllItems(list);
    for (std::size_t line = 0; line < content_.Lines.size(); ++line) {
        LVITEMW item{};
        item.iItem = static_cast<int>(line);
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        const auto& cells = content_.Lines[line].Cells;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            SetCell(list, static_cast<int>(line), static_cast<int>(column), cells[column]);
        }
    }
    for (std::size_t column = 0; column < kBackupColumns.size(); ++column) {
        ListView_SetColumnWidth(list, static_cast<int>(column), LVSCW_AUTOSIZE_USEHEADER);
    }
    if (picked >= 0 && picked < static_cast<int>(content_.Lines.size())) {
        ListView_SetItemState(list, picked, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
    }
    ShowPicked();
    // As a modal dialog: the main window waits until this one is closed.
    EnableWindow(owner_, FALSE);
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
}

void TBackupsForm::Hide() {
    EnableWindow(owner_, TRUE);
    ShowWindow(Handle(), SW_HIDE);
    SetForegroundWindow(owner_);
}

int TBackupsForm::PickedLine() const {
    return ListView_GetNextItem(Control(BackupList), -1, LVNI_SELECTED);
}

void TBackupsForm::ShowPicked() {
    const int picked = PickedLine();
    const TBackupLine* line = picked >= 0 && picked < static_cast<int>(content_.Lines.size())
                                  ? &content_.Lines[static_cast<std::size_t>(picked)]
                                  : nullptr;
    SetWindowTextW(Control(BackupNote),
                   ToScreen(line != nullptr ? line->Note : content_.Note).c_str());
    EnableWindow(Control(BackupRestore), line != nullptr && line->Restorable ? TRUE : FALSE);
}

LRESULT TBackupsForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == BackupRestore) {
                const int picked = PickedLine();
                if (OnRestore && picked >= 0 && IsWindowEnabled(Control(BackupRestore))) {
                    OnRestore(picked);
                }
            } else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == BackupClose) {
                Hide();
            }
            return 0;
        case WM_NOTIFY: {
            const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
            if (notice->idFrom == BackupList && notice->code == LVN_ITEMCHANGED) {
                ShowPicked();
            }
            return 0;
        }
        case WM_CLOSE:
            Hide();
            return 0;
        case WM_DPICHANGED:
            FitClientArea(kBackupsClientWidth, kBackupsClientHeight);
            Layout();
            return 0;
        default:
            return OwnWindow::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zr9::win32
