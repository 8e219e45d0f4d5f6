#include "app/GameFolderSearch.h"

namespace zr9 {

TGameFolderSearch SearchGameFolders(const std::filesystem::path& startFolder,
                                    const TDiscoveryEnvironment& environment,
                                    int mostFoldersLookedAt) {
    FolderBudget budget(mostFoldersLookedAt);
    std::vector<TSearchPlace> places = {{startFolder, 0}};
    for (TSearchPlace& place : GameSearchPlaces(environment, budget)) {
        places.push_back(std::move(place));
    }
    TGameFolderSearch search;
    search.Folders = FindGameFolders(places, budget);
    search.FoldersLookedAt = budget.Used();
    search.Stopped = budget.RanOut();
    return search;
}

}  // namespace zr9
