#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "gui/win32/MainWindow.h"
#include "platform/Clock.h"

namespace zr9::win32 {

// The line under the buttons that tells whether the check marks on screen are what the
// game's files hold: "Saved at 10:03:46" after a save, with the files it wrote on hover, and
// "Changes not saved yet" while the marks differ from the last save or from the start-up
// (closing the window remembers them without writing the game's files).
class SaveStatus {
  public:
    explicit SaveStatus(TForm1& form);
    SaveStatus(const SaveStatus&) = delete;
    SaveStatus& operator=(const SaveStatus&) = delete;

    // The marks the start-up showed are what the files hold.
    void Started();
    // A save that ran to its end, at `at`, wrote `written` (as the game names them).
    void Saved(const TLocalDateTime& at, const std::vector<std::string>& written);
    // Compares the marks on screen with those last saved.
    void Update();

  private:
    // Every check mark and option box of the window, in a fixed order.
    std::vector<int> Marks() const;
    void SetTip(const std::wstring& text);

    TForm1& form_;
    std::vector<int> saved_;
    std::wstring savedText_;
    std::wstring tipText_;
    HWND tip_ = nullptr;
};

}  // namespace zr9::win32
