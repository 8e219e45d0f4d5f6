#pragma once

#include <filesystem>

#include "desktop/Commands.h"
#include "desktop/DesktopShell.h"
#include "gui/win32/AboutBox.h"
#include "gui/win32/BackupsWindow.h"
#include "gui/win32/DesktopServices.h"
#include "gui/win32/MainWindow.h"
#include "gui/win32/Win32View.h"
#include "platform/Clock.h"
#include "state/State.h"

namespace zr9::win32 {

// zr9man.exe: its three windows, made from the shell's command table, and what the player
// does to their controls reported to the shell. The entry makes one; the tests make one per
// case, with recorders for the desktop.
class DesktopProgram {
  public:
    DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                   const TCommandTable& commands = StandardCommands());
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // As DesktopShell::Start; false when the message loop is not to run.
    bool Start(const std::filesystem::path& folder) { return shell_.Start(folder); }

    TForm1& MainWindow() { return form1_; }
    TAboutForm& AboutBox() { return about_; }
    TBackupsForm& BackupsWindow() { return backups_; }
    const Win32View& View() const { return view_; }
    const TState& State() const { return shell_.State(); }

  private:
    void OnEvent(const TControlEvent& event);
    void ShowContextMenu(const TControlEvent& event);

    TForm1 form1_;
    TAboutForm about_;
    TBackupsForm backups_;
    Win32View view_;
    DesktopShell shell_;
    const TDesktopServices& desktop_;
};

}  // namespace zr9::win32
