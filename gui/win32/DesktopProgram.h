#pragma once

#include <filesystem>
#include <functional>

#include "app/DesktopSession.h"
#include "gui/win32/AboutBox.h"
#include "gui/win32/DesktopServices.h"
#include "gui/win32/MainWindow.h"
#include "gui/win32/SaveStatus.h"
#include "gui/win32/Win32View.h"
#include "platform/Clock.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9::win32 {

// The desktop program: the three windows over one state, the start-up, and the handlers
// bound to the controls. The entry makes one; the tests make one per case, with recorders
// for the desktop.
class DesktopProgram {
  public:
    DesktopProgram(const TDesktopServices& desktop, const Clock& clock);
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // The start-up in `folder`, with the splash reporting it. False when the tool is to end
    // instead of running its message loop: the start-up failed (its message shown), or a scan
    // asked for the end. Either way the main window is closed and the settings not written.
    bool Start(const std::filesystem::path& folder);

    TForm1& MainWindow() { return form1_; }
    TAboutForm& AboutBox() { return about_; }
    const Win32View& View() const { return view_; }
    const TState& State() const { return session_.State(); }

  private:
    void OnEvent(const TControlEvent& event);
    // Runs a handler of the windows (an error stops it, is reported, and the window stays
    // usable) and shows whether the choices are saved.
    void Run(const DesktopSession::THandler& handler);
    // "Save all changes": true when every step ran.
    bool SaveClick();
    void SaveAndRunZR9Click();
    void AboutClick();

    const TDesktopServices& desktop_;
    TForm1 form1_;
    TAboutForm about_;
    Win32View view_;
    DesktopSession session_;
    SaveStatus saveStatus_;
};

}  // namespace zr9::win32
