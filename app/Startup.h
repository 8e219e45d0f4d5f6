#pragma once

#include <filesystem>
#include <string>

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

inline constexpr char kVersionText[] = "Version 0.3i (20 Dec 2008)";
inline constexpr char kApplicationTitle[] = "ZR9 Manager";
inline constexpr char kMainCaption[] = "ZR9 Manager         Version 0.3i (20 Dec 2008)";

struct TStartupSettings {
    // The game folder used when the start folder holds the development marker "brask.dev".
    std::string DevGameFolder = "E:\\Zyrax 9";
};

// The start-up in `startFolder` (relative to the current folder; "" is the current folder):
// fixes the game folder, makes the one-time backups of the database and the menu script, loads
// the database, runs the four scans, reporting on the splash, and applies the settings file.
// False when it failed (no database in the folder, or an error, which it reports): the tool
// then ends without writing its settings.
bool RunStartup(TState& state, View& view, const std::filesystem::path& startFolder,
                const TStartupSettings& settings = {});

}  // namespace zr9
