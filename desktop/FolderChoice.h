#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/StartRequest.h"
#include "platform/GameDiscovery.h"

namespace zr9 {

// Where a toolkit keeps, for the player, the game folder that started up last (UTF-8; empty:
// none).
struct TFolderMemory {
    std::function<std::string()> Recall;
    std::function<void(const std::string& folder)> Remember;
};

// What the folder offer shows: the game folders found, the likeliest first, each by its full
// path (UTF-8), the one picked when the offer opens, and where "Browse…" opens its chooser.
struct TFolderOffer {
    const char* Prompt = "";  // Windows-1252: what was found, and what to do
    std::vector<std::string> Folders;
    int Preselected = -1;     // -1: none, when nothing was found
    std::string BrowseStart;  // empty: where the system likes
};

// What a toolkit does for the folder choice: show the offer (its list of folders with
// "Browse…", which opens the system's chooser showing hidden folders) and give the folder
// picked from the list or by browsing, empty when the player cancelled; and say in a message
// box why a pick is not a game folder (UTF-8).
struct TFolderChoiceWindows {
    std::function<std::string(const TFolderOffer& offer)> Offer;
    std::function<void(const std::string& text, const std::string& caption)> Say;
};

// The start-up in a folder: true when the windows are to run. A start-up that fails shows its
// own message.
using TStartAttempt = std::function<bool(const std::filesystem::path& folder)>;

enum class TStartOutcome {
    Started,    // the windows run in the folder
    Failed,     // the start-up failed in the folder the command line named
    Cancelled,  // the player cancelled the offer: the program ends, as asked
};

// Why the start-up would find no game in `folder` (UTF-8, naming the folder), for a player who
// picked it; nothing when it holds the game's database, as the start-up looks for it.
std::optional<std::string> WhyNotAGameFolder(const std::filesystem::path& folder);

// The offer of the folders `environment` holds games in: the folder that started up last
// first, while it is still a game folder, then the start folder's game and the others as
// SearchGameFolders finds them. The first is picked; "Browse…" opens at the folder remembered.
TFolderOffer MakeFolderOffer(const std::filesystem::path& startFolder,
                             const TDiscoveryEnvironment& environment, const TFolderMemory& memory);

// The start-up where the request says. -C names the folder: the start-up runs there whatever
// it holds. So does a current folder that holds the game. Otherwise, and always with
// --choose-folder, the player is offered the game folders found: a pick that is no game folder
// is told why and the offer comes again; so it does after a start-up that failed in the
// folder picked. Only a folder that started up is remembered.
TStartOutcome StartInGameFolder(const TStartRequest& request, const TFolderMemory& memory,
                                const TFolderChoiceWindows& windows,
                                const TDiscoveryEnvironment& environment,
                                const TStartAttempt& start);

}  // namespace zr9
