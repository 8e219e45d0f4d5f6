#pragma once

#include <filesystem>

#include "desktop/Commands.h"
#include "desktop/DesktopShell.h"
#include "gui/qt/AboutBox.h"
#include "gui/qt/BackupsWindow.h"
#include "gui/qt/DesktopServices.h"
#include "gui/qt/MainWindow.h"
#include "gui/qt/QtView.h"
#include "platform/Clock.h"
#include "state/State.h"

namespace zr9::gui {

// The Qt program: its three windows, made from the shell's command table, and the signals of
// their controls bound to the shell. The entry makes one; the tests make one per case, with
// recorders for the desktop.
class DesktopProgram {
  public:
    DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                   const TCommandTable& commands = StandardCommands());
    // The windows are widgets: neither copied nor moved.
    ~DesktopProgram();

    // As DesktopShell::Start; false when the event loop is not to run.
    bool Start(const std::filesystem::path& folder) { return shell_.Start(folder); }

    TForm1& MainWindow() { return form1_; }
    TAboutForm& AboutBox() { return about_; }
    TBackupsForm& BackupsWindow() { return backups_; }
    const TState& State() const { return shell_.State(); }

  private:
    void ConnectControls(const TDesktopServices& desktop);
    // The lists with items of the table in their context menus open them on a line.
    void ConnectContextMenus(const TDesktopServices& desktop);

    TForm1 form1_;
    TAboutForm about_;
    TBackupsForm backups_;
    QtView view_;
    DesktopShell shell_;
};

}  // namespace zr9::gui
