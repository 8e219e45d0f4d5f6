#pragma once

#include <string>

#include "gui/win32/OwnWindow.h"

namespace zr9::win32 {

// The splash shown while the start-up scans: a picture with the version line, the phase line
// and, beside it while a scan runs, the item line, clear of the picture's credit. Borderless,
// above other windows, visible from its creation. Its lines are drawn on the picture; each
// ends in "…" where its text would run past its room.
class TForm2 final : public OwnWindow {
  public:
    TForm2();

    void SetVersionLine(const std::wstring& text) { SetLine(label1_, text); }
    void SetPhaseLine(const std::wstring& text) { SetLine(label2_, text); }
    // Shows the item line with `text`.
    void SetItemLine(const std::wstring& text);
    void HideItemLine();
    // Whether the splash stays above other windows (not while a message box is up, so that
    // the box is never hidden behind it).
    void SetStaysOnTop(bool onTop);

    const std::wstring& Label1() const { return label1_; }
    const std::wstring& Label2() const { return label2_; }
    // Empty while hidden.
    std::wstring Label3() const { return itemShown_ ? label3_ : std::wstring(); }

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // The start-up runs before the message loop: each change is painted at once.
    void SetLine(std::wstring& line, const std::wstring& text);
    void Paint(HDC device);

    std::wstring label1_ = L"Scanning:";
    std::wstring label2_ = L"Scanning:";
    std::wstring label3_;
    bool itemShown_ = false;
};

}  // namespace zr9::win32
