#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "gui/win32/MainWindow.h"

namespace zr9::win32 {

// The line under the buttons that tells whether the check marks on screen are what the
// game's files hold, with the files the last save wrote shown on hover.
class SaveStatus {
  public:
    explicit SaveStatus(TForm1& form);
    SaveStatus(const SaveStatus&) = delete;
    SaveStatus& operator=(const SaveStatus&) = delete;

    // `line` and `tip` as the shell words them.
    void Show(const std::string& line, const std::string& tip);

  private:
    TForm1& form_;
    std::wstring tipText_;
    HWND tip_ = nullptr;
};

}  // namespace zr9::win32
