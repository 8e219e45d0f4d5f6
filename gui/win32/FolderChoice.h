#pragma once

#include <filesystem>
#include <optional>

#include "gui/win32/DesktopServices.h"

namespace zr9::win32 {

// Asks for the game folder with the folder dialog, opened at the folder picked last time, and
// remembers the pick for the player (HKEY_CURRENT_USER\Software\zr9man\zr9man, where the
// program's settings would stand on Windows). Nothing when the player cancels.
std::optional<std::filesystem::path> ChooseGameFolder(const TDesktopServices& desktop);

}  // namespace zr9::win32
