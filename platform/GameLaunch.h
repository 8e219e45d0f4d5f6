#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zr9 {

// How the game is started, decided here for every toolkit; a toolkit only carries it out.
enum class TLaunchWay {
    ShellOpen,    // Windows: the shell's "open" verb on the program file, in the game folder
    Wine,         // inside a Wine prefix: `wine` on the PATH runs the program in that prefix
    DesktopOpen,  // elsewhere: the desktop's opener is asked to open the program file
};

struct TLaunchPlan {
    TLaunchWay Way = TLaunchWay::ShellOpen;
    // What is started or opened: the game's program file, or for Wine the wine program.
    std::filesystem::path Program;
    // Wine: the program file's name, in the folder below.
    std::vector<std::filesystem::path> Arguments;
    // Where it starts: the game folder.
    std::filesystem::path Folder;
    // Wine: "WINEPREFIX=<prefix>", added to the tool's own environment.
    std::vector<std::string> Environment;
    // What to tell the player when the system or the desktop refuses to start it (UTF-8).
    std::string Refusal;
};

// The plan for starting "ZR9_PC.exe" in `gameFolder`. Fails, saying why and what the player
// can do, when the program file is missing or (in a Wine prefix) `wine` is not on the PATH;
// what the game does once started is not watched.
TLaunchPlan PlanGameLaunch(const std::filesystem::path& gameFolder);

// The Wine prefix the game folder lies in: the nearest folder, the game folder or above it,
// that holds "drive_c" and "system.reg".
std::optional<std::filesystem::path> FindWinePrefix(const std::filesystem::path& gameFolder);

}  // namespace zr9
