#include "gui/win32/AboutBox.h"

#include <commctrl.h>

#include "desktop/WindowTexts.h"
#include "gui/win32/ControlIds.h"
#include "gui/win32/Controls.h"
#include "gui/win32/Pictures.h"
#include "gui/win32/ScreenText.h"

namespace zr9::win32 {

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 176;
// The credit's address to write to; the reserved ".example" domain reaches no one.
constexpr wchar_t kCredit[] = L"By the ZR9 Manager contributors\ncontributors@zr9man.example";

}  // namespace

TAboutForm::TAboutForm(HWND owner) {
    Create(L"ZR9About", L"About ...", WS_POPUP | WS_CAPTION | WS_SYSMENU,
           WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, owner, kWidth, kHeight);
    HWND box = Handle();
    CreateControl(box, L"STATIC", L"", SS_ICON, AboutIcon);
    CreateControl(box, L"STATIC", L"", SS_NOPREFIX, LTitle1);
    CreateControl(box, L"STATIC", L"", SS_NOPREFIX, LTitle2);
    CreateControl(box, L"STATIC", L"", SS_NOPREFIX, LVersi);
    CreateControl(box, L"STATIC", L"", SS_NOPREFIX, LDescr);  // wraps its words
    CreateControl(box, L"STATIC", L"", SS_ETCHEDHORZ, AboutDivider);
    CreateControl(box, L"STATIC", kCredit, SS_NOPREFIX, AboutCredit);
    CreateControl(box, WC_LINK, L"<a>" + ToScreen(kHomePage) + L"</a>", WS_TABSTOP, About_Link);
    Layout();
}

TAboutForm::~TAboutForm() {
    DeleteObject(font_);
    DeleteObject(bold_);
    DestroyIcon(icon_);
}

void TAboutForm::Layout() {
    const TScale scale = ScaleOf(Handle());
    HWND box = Handle();
    DeleteObject(font_);
    DeleteObject(bold_);
    DestroyIcon(icon_);
    font_ = CreateWindowFont(scale);
    bold_ = CreateWindowFont(scale, true);
    icon_ = ProgramIcon(scale(32));
    ApplyFont(box, font_);
    SendDlgItemMessageW(box, LTitle1, WM_SETFONT, reinterpret_cast<WPARAM>(bold_), TRUE);
    SendDlgItemMessageW(box, AboutIcon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
    Place(GetDlgItem(box, AboutIcon), scale, 8, 8, 32, 32);
    Place(GetDlgItem(box, LTitle1), scale, 52, 8, 196, 16);
    Place(GetDlgItem(box, LTitle2), scale, 52, 26, 196, 16);
    Place(GetDlgItem(box, LVersi), scale, 52, 44, 196, 16);
    Place(GetDlgItem(box, LDescr), scale, 8, 68, 240, 40);
    Place(GetDlgItem(box, AboutDivider), scale, 8, 114, 240, 2);
    Place(GetDlgItem(box, AboutCredit), scale, 8, 120, 240, 28);
    Place(GetDlgItem(box, About_Link), scale, 8, 150, 240, 16);
}

void TAboutForm::ReturnFocusTo(HWND control) {
    // A second press while the box is open leaves it to the control that opened it.
    if (!IsWindowVisible(Handle()) && control != nullptr &&
        GetAncestor(control, GA_ROOT) != Handle()) {
        opener_ = control;
    }
}

void TAboutForm::Hide() {
    const bool wasActive = GetActiveWindow() == Handle();
    ShowWindow(Handle(), SW_HIDE);
    if (wasActive && opener_ != nullptr && IsWindow(opener_)) {
        SetActiveWindow(GetAncestor(opener_, GA_ROOT));
        SetFocus(opener_);
    }
}

bool TAboutForm::TakesKey(const MSG& message) {
    if (message.message != WM_KEYUP || message.wParam != VK_ESCAPE ||
        GetAncestor(message.hwnd, GA_ROOT) != Handle()) {
        return false;
    }
    Hide();
    return true;
}

LRESULT TAboutForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Hide();
            return 0;
        case WM_COMMAND:
            // Escape pressed in the box, as the dialog keys report it.
            if (LOWORD(wParam) == IDCANCEL) {
                Hide();
            }
            return 0;
        case WM_NOTIFY: {
            const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
            if (notice->idFrom == About_Link &&
                (notice->code == NM_CLICK || notice->code == NM_RETURN) && OnLinkClick) {
                OnLinkClick();
            }
            return 0;
        }
        case WM_DPICHANGED:
            FitClientArea(kWidth, kHeight);
            Layout();
            return 0;
        default:
            return OwnWindow::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace zr9::win32
