#pragma once

#include <filesystem>

#include "desktop/Commands.h"
#include "desktop/DesktopShell.h"
#include "desktop/ShellWindows.h"
#include "gui/win32/AboutBox.h"
#include "gui/win32/DesktopServices.h"
#include "gui/win32/MainWindow.h"
#include "gui/win32/SaveStatus.h"
#include "gui/win32/Win32View.h"
#include "platform/Clock.h"
#include "state/State.h"

namespace zr9::win32 {

// The desktop program: the three windows, made from the shell's command table, with what the
// player does reported to the shell. The entry makes one; the tests make one per case, with
// recorders for the desktop.
class DesktopProgram final : private ShellWindows {
  public:
    DesktopProgram(const TDesktopServices& desktop, const Clock& clock,
                   const TCommandTable& commands = StandardCommands());
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // The start-up in `folder`, with the splash reporting it. False when the tool is to end
    // instead of running its message loop: the start-up failed (its message shown), or a scan
    // asked for the end. Either way the main window is closed and the settings not written.
    bool Start(const std::filesystem::path& folder) { return shell_.Start(folder); }

    TForm1& MainWindow() { return form1_; }
    TAboutForm& AboutBox() { return about_; }
    const Win32View& View() const { return view_; }
    const TState& State() const { return shell_.State(); }

  private:
    void OnEvent(const TControlEvent& event);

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
    Win32View view_;
    SaveStatus saveStatus_;
    DesktopShell shell_;
};

}  // namespace zr9::win32
