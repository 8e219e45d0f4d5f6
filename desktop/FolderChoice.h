#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "desktop/StartRequest.h"

namespace zr9 {

// Where a toolkit keeps, for the player, the game folder picked last (UTF-8; empty: none).
struct TFolderMemory {
    std::function<std::string()> Recall;
    std::function<void(const std::string& folder)> Remember;
};

// The toolkit's folder dialog, opened at `start` (UTF-8; empty: where the system likes): the
// folder picked, or empty when the player cancelled.
using TFolderDialog = std::function<std::string(const std::string& start)>;

// The folder the start-up runs in. --choose-folder opens the dialog at the folder picked last
// time and remembers the pick at once; a pick that is no game folder is left to the start-up,
// which says why and ends. Otherwise the folder of -C, or the current folder. Nothing when the
// player cancelled the dialog: the program then ends, as asked.
std::optional<std::filesystem::path> StartFolder(const TStartRequest& request,
                                                 const TFolderMemory& memory,
                                                 const TFolderDialog& dialog);

}  // namespace zr9
