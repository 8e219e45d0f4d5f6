#pragma once

#include <filesystem>
#include <optional>

#include "gui/qt/DesktopServices.h"

namespace zr9::gui {

// Asks for the game folder with the folder dialog, opened at the folder picked last time,
// and remembers the pick in the user's settings. Nothing when the user cancels.
std::optional<std::filesystem::path> ChooseGameFolder(const TDesktopServices& desktop);

}  // namespace zr9::gui
