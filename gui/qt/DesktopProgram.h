#pragma once

#include <filesystem>

#include "desktop/Commands.h"
#include "desktop/DesktopShell.h"
#include "desktop/ShellWindows.h"
#include "gui/qt/AboutBox.h"
#include "gui/qt/DesktopServices.h"
#include "gui/qt/MainWindow.h"
#include "gui/qt/QtView.h"
#include "platform/Clock.h"
#include "state/State.h"

namespace zr9::gui {

// The desktop program: the three windows, made from the shell's command table, with what the
// player does reported to the shell. The entry makes one; the tests make one per case, with
// recorders for the desktop.
class DesktopProgram final : private ShellWindows {
  public:
    DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                   const TCommandTable& commands = StandardCommands());
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;
    ~DesktopProgram() override;

    // The start-up in `folder`, with the splash reporting it. False when the tool is to end
    // instead of running its event loop: the start-up failed (its message shown), or a scan
    // asked for the end. Either way the main window is closed and the settings not written.
    bool Start(const std::filesystem::path& folder) { return shell_.Start(folder); }

    TForm1& MainWindow() { return form1_; }
    TAboutForm& AboutBox() { return about_; }
    const TState& State() const { return shell_.State(); }

  private:
    void ConnectControls();

    TPage CurrentPage() const override;
    int PickedLine(TListId list) const override;
    void ShowAboutBox(const TAboutTexts& texts) override;
    void ShowSaveStatus(const std::string& line, const std::string& tip) override;
    void EnableCommand(std::size_t index, bool enabled) override;
    void Launch(const TLaunchPlan& plan) override;
    void CloseMainWindow() override;

    const TDesktopServices& desktop_;
    TForm1 form1_;
    TAboutForm about_;
    QtView view_;
    DesktopShell shell_;
};

}  // namespace zr9::gui
