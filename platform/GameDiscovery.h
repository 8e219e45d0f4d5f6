#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zr9 {

// Finding game folders where a player's tools install Windows programs: Wine prefixes, Steam
// libraries and their Proton prefixes, Lutris, Bottles, Heroic, and on Windows the program
// folders and the installed programs. The search is bounded: a fixed depth under each place,
// a bound on the folders it lists, no link followed out of a place, and folders that cannot be
// read passed over without a word.

// How many folders one search lists at most, whatever the player's disks hold.
inline constexpr int kMostFoldersLookedAt = 5000;

// The folders one search may still list; every listing takes one.
class FolderBudget {
  public:
    explicit FolderBudget(int folders = kMostFoldersLookedAt) : left_(folders) {}
    // False, once the budget is spent.
    bool Take();
    // A listing was refused: the search stopped before its end.
    bool RanOut() const { return ranOut_; }
    int Used() const { return used_; }

  private:
    int left_;
    int used_ = 0;
    bool ranOut_ = false;
};

// A place to look in: the folder, and how many levels of folders below it may hold the game
// (0: the folder itself only).
struct TSearchPlace {
    std::filesystem::path Folder;
    int Depth = 0;
};

// What a search knows of the system: the home folder and $WINEPREFIX on POSIX systems; the
// program folders and the install folders of the installed programs on Windows. Empty fields
// add no place.
struct TDiscoveryEnvironment {
    std::filesystem::path Home;
    std::filesystem::path WinePrefix;
    std::vector<std::filesystem::path> ProgramFolders;
    std::vector<std::filesystem::path> InstallFolders;
};

// The environment of this process.
TDiscoveryEnvironment DiscoveryEnvironmentOfProcess();

// The places of the environment's tools, in the order they are searched: $WINEPREFIX,
// ~/.wine, Lutris, Bottles, Heroic, Steam, then the program folders and install folders. The
// tools' own files (Steam's libraryfolders.vdf, Lutris' game files) name further places;
// listing a folder for them takes from `budget`.
std::vector<TSearchPlace> GameSearchPlaces(const TDiscoveryEnvironment& environment,
                                           FolderBudget& budget);

// A folder whose "FrontEnd" (in any letter case) holds the game's database (in any letter
// case).
bool IsGameFolder(const std::filesystem::path& folder, FolderBudget& budget);

// The game folders under the places, each once, in the order of the places and, under one
// place, nearer ones first. A link is followed only to a folder inside its place.
std::vector<std::filesystem::path> FindGameFolders(const std::vector<TSearchPlace>& places,
                                                   FolderBudget& budget);

}  // namespace zr9
