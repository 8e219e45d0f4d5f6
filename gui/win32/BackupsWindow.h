#pragma once

#include <functional>

#include "desktop/BackupTexts.h"
#include "gui/win32/OwnWindow.h"

namespace zr9::win32 {

// The backups window: the backups in the columns of a list view, the note on the picked one,
// "Restore" and "Close". Its owner takes no clicks while it is open; closing it only hides it.
// What it lists and says comes whole from the shell.
class TBackupsForm final : public OwnWindow {
  public:
    explicit TBackupsForm(HWND owner);
    ~TBackupsForm() override;

    // Runs with the picked line when "Restore" is clicked, if set.
    std::function<void(int line)> OnRestore;

    // Shows `content`, the line picked before picked again where there still is one.
    void Show(const TBackupsContent& content);
    void Hide();
    HWND Control(int id) const { return GetDlgItem(Handle(), id); }

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Layout();
    // The note and the Restore button follow the picked line.
    void ShowPicked();
    int PickedLine() const;

    HWND owner_;
    HFONT font_ = nullptr;
    TBackupsContent content_;
};

}  // namespace zr9::win32
