#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "desktop/FolderChoice.h"
#include "gui/win32/OwnWindow.h"

namespace zr9::win32 {

// The controls of the folder offer: Start and Cancel as a dialog's OK and Cancel, so that
// Enter and Escape press them.
enum TFolderOfferControl : int {
    OfferStart = IDOK,
    OfferCancel = IDCANCEL,
    OfferBrowse = 1501,
    OfferFolders,
    OfferPrompt,
};

// The offer of the game folders found, one a line, with "Browse…" for a folder not in the
// list. "Start" (or a double click on a line) takes the line picked; "Browse…" takes what the
// chooser answers, unless the player cancels it.
class TFolderOfferWindow final : public OwnWindow {
  public:
    // `browse`: the folder chooser, opened at a folder (empty: cancelled).
    TFolderOfferWindow(const TFolderOffer& offer,
                       std::function<std::wstring(HWND owner, const std::wstring& start)> browse);
    ~TFolderOfferWindow() override;

    // Shows the offer until the player takes a folder or cancels: the folder, or empty.
    std::wstring Run();

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Layout();
    void TakePicked();
    void Take(std::wstring folder);

    std::function<std::wstring(HWND, const std::wstring&)> browse_;
    std::wstring browseStart_;
    std::wstring picked_;
    bool done_ = false;
    HFONT font_ = nullptr;
    HWND tips_ = nullptr;
};

}  // namespace zr9::win32
