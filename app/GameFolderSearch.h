#pragma once

#include <filesystem>
#include <vector>

#include "platform/GameDiscovery.h"

namespace zr9 {

// The game folders a player may mean, the likeliest first, for the command line and the
// desktop programs alike.
struct TGameFolderSearch {
    std::vector<std::filesystem::path> Folders;  // each once, by its full path
    int FoldersLookedAt = 0;
    bool Stopped = false;  // the bound on folders looked at ended the search early
};

// The start folder (the current folder, or -C) when it is a game folder comes first: the
// player named it. Then the game folders of the Wine-family tools and program folders that
// `environment` knows, in the order GameSearchPlaces gives them.
TGameFolderSearch SearchGameFolders(const std::filesystem::path& startFolder,
                                    const TDiscoveryEnvironment& environment,
                                    int mostFoldersLookedAt = kMostFoldersLookedAt);

}  // namespace zr9
