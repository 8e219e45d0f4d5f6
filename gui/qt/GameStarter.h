#pragma once

#include "gui/qt/DesktopServices.h"
#include "platform/GameLaunch.h"

namespace zr9::gui {

// Starts the game as the plan says: `wine` as a program of its own, or the program file
// opened by the desktop. Throws the plan's refusal when the desktop refused.
void CarryOutLaunch(const TDesktopServices& desktop, const TLaunchPlan& plan);

}  // namespace zr9::gui
