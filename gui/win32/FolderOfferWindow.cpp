#include "gui/win32/FolderOfferWindow.h"

#include "desktop/WindowTexts.h"
#include "gui/win32/Controls.h"
#include "gui/win32/ScreenText.h"
#include "gui/win32/ValueTips.h"
#include "platform/WideText.h"

namespace zr9::win32 {

namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 260;
constexpr int kButtonWidth = 84;

}  // namespace

TFolderOfferWindow::TFolderOfferWindow(
    const TFolderOffer& offer, std::function<std::wstring(HWND, const std::wstring&)> browse)
    : browse_(std::move(browse)), browseStart_(WideFromUtf8(offer.BrowseStart)) {
    Create(L"ZR9FolderOffer", ToScreen(kFolderOfferCaption).c_str(),
           WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, nullptr,
           kWidth, kHeight);
    HWND window = Handle();
    CreateControl(window, L"STATIC", ToScreen(offer.Prompt), SS_NOPREFIX, OfferPrompt);
    HWND folders = CreateControl(
        window, L"LISTBOX", L"",
        WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
        OfferFolders);
    for (const std::string& folder : offer.Folders) {
        SendMessageW(folders, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(WideFromUtf8(folder).c_str()));
    }
    SendMessageW(folders, LB_SETCURSEL, static_cast<WPARAM>(offer.Preselected), 0);
    ShowWindow(folders, offer.Folders.empty() ? SW_HIDE : SW_SHOW);
    const bool picked = offer.Preselected >= 0;
    CreateControl(window, L"BUTTON", ToScreen(kStartCaption),
                  WS_TABSTOP | (picked ? BS_DEFPUSHBUTTON : 0) | (picked ? 0 : WS_DISABLED),
                  OfferStart);
    CreateControl(window, L"BUTTON", ToScreen(kBrowseCaption),
                  WS_TABSTOP | (picked ? 0 : BS_DEFPUSHBUTTON), OfferBrowse);
    CreateControl(window, L"BUTTON", ToScreen(kCancelCaption), WS_TABSTOP, OfferCancel);
    tips_ = CreateValueTips(window);
    AddFixedTip(tips_, GetDlgItem(window, OfferStart), ToScreen(kStartTip));
    AddFixedTip(tips_, GetDlgItem(window, OfferBrowse), ToScreen(kBrowseTip));
    AddFixedTip(tips_, GetDlgItem(window, OfferCancel), ToScreen(kCancelTip));
    Layout();
}

TFolderOfferWindow::~TFolderOfferWindow() {
    DeleteObject(font_);
}

void TFolderOfferWindow::Layout() {
    const TScale scale = ScaleOf(Handle());
    HWND window = Handle();
    DeleteObject(font_);
    font_ = CreateWindowFont(scale);
    ApplyFont(window, font_);
    Place(GetDlgItem(window, OfferPrompt), scale, 8, 8, kWidth - 16, 28);
    Place(GetDlgItem(window, OfferFolders), scale, 8, 40, kWidth - 16, kHeight - 40 - 44);
    const int top = kHeight - 34;
    int x = kWidth - 8;
    for (const int id : {OfferCancel, OfferBrowse, OfferStart}) {
        x -= kButtonWidth;
        Place(GetDlgItem(window, id), scale, x, top, kButtonWidth, 26);
        x -= 8;
    }
}

std::wstring TFolderOfferWindow::Run() {
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    SetFocus(GetDlgItem(Handle(), OfferFolders));
    MSG message;
    while (!done_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The end of the program was asked for: the loop of the caller sees it too.
            if (got == 0) {
                PostQuitMessage(static_cast<int>(message.wParam));
            }
            return {};
        }
        if (!IsDialogMessageW(Handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    ShowWindow(Handle(), SW_HIDE);
    return picked_;
}

void TFolderOfferWindow::TakePicked() {
    HWND folders = GetDlgItem(Handle(), OfferFolders);
    const LRESULT line = SendMessageW(folders, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR) {
        return;
    }
    std::wstring folder(static_cast<std::size_t>(SendMessageW(folders, LB_GETTEXTLEN, line, 0)),
                        L'\0');
    SendMessageW(folders, LB_GETTEXT, static_cast<WPARAM>(line),
                 reinterpret_cast<LPARAM>(folder.data()));
    Take(std::move(folder));
}

void TFolderOfferWindow::Take(std::wstring folder) {
    picked_ = std::move(folder);
    done_ = true;
}

LRESULT TFolderOfferWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            done_ = true;
            return 0;
        case WM_DPICHANGED:
            FitClientArea(kWidth, kHeight);
            Layout();
            return 0;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case OfferStart:
                    TakePicked();
                    return 0;
                case OfferCancel:
                    done_ = true;
                    return 0;
                case OfferBrowse:
                    if (std::wstring chosen = browse_(Handle(), browseStart_); !chosen.empty()) {
                        Take(std::move(chosen));
                    }
                    return 0;
                case OfferFolders:
                    if (HIWORD(wParam) == LBN_DBLCLK) {
                        TakePicked();
                    } else if (HIWORD(wParam) == LBN_SELCHANGE) {
                        EnableWindow(GetDlgItem(Handle(), OfferStart), TRUE);
                    }
                    return 0;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return OwnWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace zr9::win32
