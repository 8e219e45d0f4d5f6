#pragma once

#include <QApplication>

#include "gui/qt/DesktopServices.h"

namespace zr9::gui {

// What every window of the tool shares: its names, the message boxes' plain OK button, its
// font. Call before any window exists.
void SetUpApplication(QApplication& application);

// `zr9man [-C DIR | --choose-folder]`: the start-up in the current folder, in DIR, or in
// the folder the user picks, then the event loop until the main window closes, by its close
// button or at the system's request to end (SIGTERM). Gives the exit status: 0, or 1 when the
// start-up failed or asked the tool to end. `arguments` begin with the program's name.
int RunDesktopProgram(const QStringList& arguments, const TDesktopServices& desktop);

}  // namespace zr9::gui
