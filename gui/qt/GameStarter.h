#pragma once

#include <filesystem>
#include <optional>

#include "gui/qt/DesktopServices.h"

namespace zr9::gui {

// The Wine prefix the game folder lies in: the nearest folder, the game folder or above it,
// that holds "drive_c" and "system.reg".
std::optional<std::filesystem::path> FindWinePrefix(const std::filesystem::path& gameFolder);

// Starts "ZR9_PC.exe" in the game folder. Players rarely have .exe files tied to Wine, so
// inside a Wine prefix the game is started with `wine` in that prefix; elsewhere the desktop
// is asked to open the program file. Fails, saying why and what the player can do, when the
// program file is missing, when `wine` is not found on the PATH, or when the system or the
// desktop refuses to start it; what the game does once started is not watched.
void StartGame(const TDesktopServices& desktop, const std::filesystem::path& gameFolder);

}  // namespace zr9::gui
