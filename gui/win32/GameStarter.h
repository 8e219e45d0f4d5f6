#pragma once

#include <filesystem>

#include "gui/win32/DesktopServices.h"

namespace zr9::win32 {

// Starts "ZR9_PC.exe" in the game folder through the shell's "open" verb. Fails, saying why
// and what the player can do, when the program file is missing or the shell refuses to start
// it; what the game does once started is not watched.
void StartGame(const TDesktopServices& desktop, HWND owner,
               const std::filesystem::path& gameFolder);

}  // namespace zr9::win32
