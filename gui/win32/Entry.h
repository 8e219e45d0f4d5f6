#pragma once

#include <string>
#include <vector>

#include "gui/win32/DesktopServices.h"

namespace zr9::win32 {

// `zr9man [-C DIR | --choose-folder]`: the start-up in the current folder, in DIR or in the
// folder the player picks, then the message loop until the main window closes. Gives the exit
// status: 0 (also when the player cancelled the folder dialog), 1 when the start-up failed or
// asked the tool to end, 2 for a usage error. `arguments` begin with the program's name.
int RunDesktopProgram(const std::vector<std::wstring>& arguments, const TDesktopServices& desktop);

}  // namespace zr9::win32
