#pragma once

#include <functional>

#include "gui/win32/OwnWindow.h"

namespace zr9::win32 {

// The About box: the program's icon, its name, version and description, the credit and the
// link to the project's home page. Created hidden; closing it only hides it.
class TAboutForm final : public OwnWindow {
  public:
    explicit TAboutForm(HWND owner);
    ~TAboutForm() override;

    // Runs when the link is clicked, if set.
    std::function<void()> OnLinkClick;

    // The control that had the focus when the box opened gets it back when the box closes.
    void ReturnFocusTo(HWND control);

    // Escape released anywhere in the box closes it; other keys do nothing. True when the key
    // was the box's.
    bool TakesKey(const MSG& message);

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Layout();
    void Hide();

    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
    HICON icon_ = nullptr;
    HWND opener_ = nullptr;
};

}  // namespace zr9::win32
