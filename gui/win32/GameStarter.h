#pragma once

#include <windows.h>

#include "gui/win32/DesktopServices.h"
#include "platform/GameLaunch.h"

namespace zr9::win32 {

// Starts the game as the plan says, through the shell's "open" verb on the program file in the
// game folder. Throws the plan's refusal when the shell refused.
void CarryOutLaunch(const TDesktopServices& desktop, HWND owner, const TLaunchPlan& plan);

}  // namespace zr9::win32
