#pragma once

#include <QApplication>

#include "desktop/StartRequest.h"
#include "gui/qt/DesktopServices.h"

namespace zr9::gui {

// What every window of the tool shares: its names, its icon, its font. Call before any window
// exists.
void SetUpApplication();

// The start-up in the folder the request names (or the player picks), then the event loop
// until the main window closes, by its close button or at the system's request to end
// (SIGTERM). Gives the exit status: 0, or 1 when the start-up failed or asked the tool to end.
// A request for help or the version, or a usage error, is answered on the standard streams.
int RunDesktopProgram(const TStartRequest& request, const TDesktopServices& desktop);

}  // namespace zr9::gui
