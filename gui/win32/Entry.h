#pragma once

#include "desktop/StartRequest.h"
#include "gui/win32/DesktopServices.h"

namespace zr9::win32 {

// The start-up in the folder the request names (or the player picks), then the message loop
// until the main window closes. Gives the exit status: 0 (also when the player cancelled the
// folder dialog), 1 when the start-up failed or asked the tool to end, 2 for a usage error. A
// request for help or the version, or a usage error, is answered in a message box.
int RunDesktopProgram(const TStartRequest& request, const TDesktopServices& desktop);

}  // namespace zr9::win32
