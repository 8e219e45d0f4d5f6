#include "gui/win32/Win32View.h"

#include "common/Error.h"
#include "gui/win32/CheckList.h"
#include "gui/win32/ControlIds.h"
#include "gui/win32/Controls.h"
#include "gui/win32/GameStarter.h"
#include "gui/win32/InfoBoxes.h"
#include "gui/win32/KeyboardAccess.h"
#include "gui/win32/ScreenText.h"
#include "platform/PathText.h"
#include "state/ListLines.h"

namespace zr9::win32 {

namespace {

int ControlOf(TOptionBox box) {
    return kOptionBoxIds[static_cast<std::size_t>(box)];
}

void Repaint(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    // The start-up and the save run without the message loop: paint the change now.
    UpdateWindow(window);
}

}  // namespace

Win32View::Win32View(TForm1& form1, TAboutForm& about, TBackupsForm& backups,
                     std::unique_ptr<TForm2> splash, const TDesktopServices& desktop)
    : form1_(form1),
      about_(about),
      backups_(backups),
      splash_(std::move(splash)),
      desktop_(desktop),
      saveStatus_(form1) {}

void Win32View::HideMainWindow() {
    ShowWindow(form1_.Handle(), SW_HIDE);
}

void Win32View::SetMainCaption(const std::string& text) {
    SetWindowTextW(form1_.Handle(), ToScreen(text).c_str());
}

void Win32View::ShowSplash(const std::string& text) {
    if (splash_) {
        splash_->SetVersionLine(ToScreen(text));
    }
}

void Win32View::SetScanPhase(const std::string& text) {
    if (splash_) {
        splash_->SetPhaseLine(ToScreen(text));
    }
}

void Win32View::SetScanItem(const std::string& text) {
    if (splash_) {
        splash_->SetItemLine(ToScreen(text));
    }
}

void Win32View::HideScanItem() {
    if (splash_) {
        splash_->HideItemLine();
    }
}

HWND Win32View::BoxOwner() const {
    // During the start-up the main window is hidden and the splash is what the player sees;
    // the box still belongs to the main window, and the splash steps back for it.
    return form1_.Handle();
}

void Win32View::ShowBox(const std::wstring& text, const std::wstring& caption) {
    if (splash_) {
        splash_->SetStaysOnTop(false);
    }
    desktop_.ShowMessageBox(BoxOwner(), text, caption);
    if (splash_) {
        splash_->SetStaysOnTop(true);
    }
}

void Win32View::ShowScanMessage(const std::string& text, const std::string& caption) {
    ShowBox(MessageToScreen(text), MessageToScreen(caption));
}

void Win32View::CloseSplash() {
    splash_.reset();
}

void Win32View::SetScriptOptionGroupVisible(bool visible) {
    form1_.SetScriptOptionsVisible(visible);
}

void Win32View::ShowMainWindow() {
    for (TListId list : {TListId::CLBProfiles, TListId::CLBSceneries, TListId::CLBMissions}) {
        FitColumn(List(list));
    }
    ShowWindow(form1_.Handle(), SW_SHOW);
    SetForegroundWindow(form1_.Handle());
    UpdateWindow(form1_.Handle());
}

void Win32View::WarnAndClose(const std::string& text, const std::string& caption) {
    ShowBox(MessageToScreen(text), MessageToScreen(caption));
    form1_.Close();
}

void Win32View::ShowMessage(const std::string& text, const std::string& caption) {
    ShowBox(MessageToScreen(text), MessageToScreen(caption));
}

// The question of the core (the close) and of the shell (a restore) alike; owned by the
// backups window while it is open.
bool Win32View::AskYesNo(const std::string& text, const std::string& caption) {
    HWND owner = IsWindowVisible(backups_.Handle()) ? backups_.Handle() : BoxOwner();
    return desktop_.AskYesNo(owner, LinesToScreen(text), MessageToScreen(caption));
}

std::optional<std::string> Win32View::Chosen(
    const std::function<std::wstring(HWND owner)>& chooser) const {
    const std::wstring chosen = chooser ? chooser(BoxOwner()) : L"";
    if (chosen.empty()) {
        return std::nullopt;
    }
    return PathToUtf8(std::filesystem::path(chosen));
}

std::optional<std::string> Win32View::ChooseAddonArchive() {
    return Chosen(desktop_.ChooseArchive);
}

std::optional<std::string> Win32View::ChooseAddonFolder() {
    return Chosen(desktop_.ChooseAddonFolder);
}

void Win32View::ShowError(const Error& error) {
    // The report is UTF-8 already: it names files as the file system spells them.
    ShowBox(Utf8MessageToScreen(error.what()), ToScreen(kMessageBoxCaption));
}

HWND Win32View::List(TListId list) const {
    return form1_.Control(ListControlId(list));
}

bool Win32View::IsCheckList(TListId list) const {
    return list == TListId::CLBProfiles || list == TListId::CLBSceneries ||
           list == TListId::CLBMissions;
}

int Win32View::LineCount(TListId list) const {
    HWND lines = List(list);
    if (IsCheckList(list)) {
        return ListView_GetItemCount(lines);
    }
    return static_cast<int>(
        SendMessageW(lines, list == TListId::CBCars ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
}

void Win32View::AppendLine(TListId list, const std::string& text) {
    const std::wstring shown = ToScreen(VisiblePart(text));
    HWND lines = List(list);
    if (IsCheckList(list)) {
        AppendCheckLine(lines, shown);
        return;
    }
    // The core gives the car list its sorted order: the drop-down list keeps it as given.
    SendMessageW(lines, list == TListId::CBCars ? CB_ADDSTRING : LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(shown.c_str()));
    if (list != TListId::CBCars) {
        // Long lines scroll sideways.
        const int width = TextPixels(lines, shown) + 4;
        if (width > SendMessageW(lines, LB_GETHORIZONTALEXTENT, 0, 0)) {
            SendMessageW(lines, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
        }
    }
}

void Win32View::SetChecked(TListId list, int position, bool checked) {
    if (!IsCheckList(list) || position < 0 || position >= LineCount(list)) {
        throw RangeCheckError();
    }
    SetMark(List(list), position, checked ? TMark::Checked : TMark::Unchecked);
}

void Win32View::SetGrayedAndDisabled(TListId list, int position) {
    if (!IsCheckList(list) || position < 0 || position >= LineCount(list)) {
        throw RangeCheckError();
    }
    // Still selectable, to show its details, but its mark cannot be toggled.
    SetMark(List(list), position, TMark::Grayed);
}

void Win32View::SelectFirstLine(TListId list) {
    if (LineCount(list) > 0) {
        SelectLine(list, 0);
    }
}

void Win32View::SelectLine(TListId list, int position) {
    if (position < 0 || position >= LineCount(list)) {
        throw RangeCheckError();
    }
    HWND lines = List(list);
    if (IsCheckList(list)) {
        SelectCheckLine(lines, position);
    } else {
        SendMessageW(lines, list == TListId::CBCars ? CB_SETCURSEL : LB_SETCURSEL,
                     static_cast<WPARAM>(position), 0);
    }
}

void Win32View::ClearList(TListId list) {
    HWND lines = List(list);
    if (IsCheckList(list)) {
        ListView_DeleteAllItems(lines);
    } else {
        SendMessageW(lines, list == TListId::CBCars ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
        if (list != TListId::CBCars) {
            SendMessageW(lines, LB_SETHORIZONTALEXTENT, 0, 0);
        }
    }
}

void Win32View::SetTopLine(TListId list, int position) {
    if (position < 0 || position >= LineCount(list) || IsCheckList(list) ||
        list == TListId::CBCars) {
        throw RangeCheckError();
    }
    SendMessageW(List(list), LB_SETTOPINDEX, static_cast<WPARAM>(position), 0);
}

TTreeNode Win32View::AddTreeNode(const std::string& text, TTreeNode parent) {
    if (parent < kNoTreeNode || parent > static_cast<int>(treeNodes_.size())) {
        throw RangeCheckError();
    }
    std::wstring shown = ToScreen(text);
    TVINSERTSTRUCTW insert{};
    insert.hParent =
        parent == kNoTreeNode ? TVI_ROOT : treeNodes_[static_cast<std::size_t>(parent - 1)];
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = shown.data();
    treeNodes_.push_back(TreeView_InsertItem(form1_.Control(TWMissions), &insert));
    return static_cast<TTreeNode>(treeNodes_.size());
}

void Win32View::SetLabel(TLabelId label, const std::string& text) {
    SetMarkedCaption(form1_.Control(label == TLabelId::Label127 ? Label127 : Label141), text);
}

void Win32View::SetOptionChecked(TOptionBox box, bool checked) {
    SendMessageW(form1_.Control(ControlOf(box)), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED,
                 0);
}

void Win32View::SetInfoCaption(TInfoBox box, const std::string& text) {
    form1_.SetInfoTitle(box, ToScreen(text));
}

void Win32View::SetInfoValue(TInfoBox box, const std::string& row, const std::string& text) {
    const int index = InfoRowIndex(box, row);
    if (index < 0) {
        throw RangeCheckError().WithDetail("the info box has no row \"" + row + "\"");
    }
    std::wstring shown;
    for (const wchar_t character : ToScreen(text)) {
        // A multi-line box breaks lines at CR LF only.
        if (character == L'\n' && row == kCommentRow && (shown.empty() || shown.back() != L'\r')) {
            shown += L'\r';
        }
        shown += character;
    }
    HWND value = form1_.Control(InfoValueId(box, index));
    SetWindowTextW(value, shown.c_str());
    if (row == kCommentRow) {
        ShowCommentScrollBar(value);
    }
}

void Win32View::SetSaveAllChangesCaption(const std::string& text) {
    HWND button = form1_.Control(SaveAllChanges);
    SetMarkedCaption(button, text);
    // The save runs without handling paint messages: show "Saving..." before it starts.
    Repaint(button);
}

TPage Win32View::CurrentPage() const {
    return static_cast<TPage>(form1_.CurrentPage());
}

int Win32View::PickedLine(TListId list) const {
    HWND control = List(list);
    if (IsCheckList(list)) {
        return SelectedLine(control);
    }
    const UINT message = list == TListId::CBCars ? CB_GETCURSEL : LB_GETCURSEL;
    return static_cast<int>(SendMessageW(control, message, 0, 0));
}

void Win32View::ShowAboutBox(const TAboutTexts& texts) {
    HWND box = about_.Handle();
    about_.ReturnFocusTo(GetFocus());
    ShowWindow(box, SW_SHOW);
    SetForegroundWindow(box);
    SetDlgItemTextW(box, LTitle1, ToScreen(texts.Title1).c_str());
    SetDlgItemTextW(box, LTitle2, ToScreen(texts.Title2).c_str());
    SetDlgItemTextW(box, LVersi, ToScreen(texts.Version).c_str());
    SetDlgItemTextW(box, LDescr, ToScreen(texts.Description).c_str());
}

void Win32View::ShowSaveStatus(const std::string& line, const std::string& tip) {
    saveStatus_.Show(line, tip);
}

void Win32View::EnableCommand(std::size_t index, bool enabled) {
    form1_.EnableCommand(index, enabled);
}

void Win32View::SetCommandTip(std::size_t index, const std::string& tip) {
    form1_.SetCommandTip(index, tip);
}

void Win32View::ShowLines(const std::string& text, const std::string& caption) {
    ShowBox(ToScreen(text), ToScreen(caption));
}

void Win32View::ShowBackups(const TBackupsContent& content) {
    backups_.Show(content);
}

void Win32View::Launch(const TLaunchPlan& plan) {
    CarryOutLaunch(desktop_, form1_.Handle(), plan);
}

void Win32View::CloseMainWindow() {
    form1_.Close();
}

}  // namespace zr9::win32
