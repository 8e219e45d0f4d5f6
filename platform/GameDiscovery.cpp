#include "platform/GameDiscovery.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "common/GameFiles.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/LutrisGameFile.h"
#include "platform/PathText.h"
#include "platform/SteamLibraryFolders.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

// A folder of more entries than this is read no further: no game folder is among so many.
constexpr std::size_t kMostEntriesRead = 20000;
// The tools' own files are small; more than this is no file of theirs.
constexpr std::size_t kMostBytesRead = 1 << 20;

struct TEntry {
    fs::path Path;
    std::string Name;  // UTF-8
    bool IsFolder = false;
    bool IsFile = false;
    bool IsLink = false;
};

// The entries of a folder; none when it cannot be read or the budget is spent.
std::vector<TEntry> Entries(const fs::path& folder, FolderBudget& budget) {
    std::vector<TEntry> entries;
    if (!budget.Take()) {
        return entries;
    }
    std::error_code error;
    fs::directory_iterator at(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && at != fs::directory_iterator() && entries.size() < kMostEntriesRead;
         at.increment(error)) {
        std::error_code ignored;
        entries.push_back({at->path(), PathToUtf8(at->path().filename()), at->is_directory(ignored),
                           at->is_regular_file(ignored), at->is_symlink(ignored)});
    }
    return entries;
}

const TEntry* Named(const std::vector<TEntry>& entries, std::string_view name) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const TEntry& entry) {
        return SameNameIgnoringCase(entry.Name, name);
    });
    return found == entries.end() ? nullptr : &*found;
}

// The folder whose entries these are holds "FrontEnd\zr9.ds", whatever the letter case.
bool HoldsDatabase(const std::vector<TEntry>& entries, FolderBudget& budget) {
    const std::string_view database = kDatabaseFile;
    const std::size_t separator = database.find('\\');
    const TEntry* frontEnd = Named(entries, database.substr(0, separator));
    if (frontEnd == nullptr || !frontEnd->IsFolder) {
        return false;
    }
    const std::vector<TEntry> frontEndEntries = Entries(frontEnd->Path, budget);
    const TEntry* file = Named(frontEndEntries, database.substr(separator + 1));
    return file != nullptr && file->IsFile;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
           folder.end();
}

std::string ReadSmallFile(const fs::path& file) {
    try {
        return ReadFilePrefix(file, kMostBytesRead);
    } catch (...) {
        return {};  // a file that cannot be read names no place
    }
}

// Collects the places of the Wine-family tools.
class Places {
  public:
    Places(const fs::path& home, FolderBudget& budget) : home_(home), budget_(budget) {}

    void Add(const fs::path& folder, int depth) { places_.push_back({folder, depth}); }

    // A Windows drive of a prefix: the programs under "Program Files", "Program Files (x86)"
    // and "Games", whatever their letter case; not "windows", which holds thousands of
    // folders and no game.
    void WineDrive(const fs::path& driveC) {
        for (const TEntry& entry : Entries(driveC, budget_)) {
            if (entry.IsFolder && (StartsWithName(entry.Name, "Program Files") ||
                                   SameNameIgnoringCase(entry.Name, "Games"))) {
                Add(entry.Path, 2);
            }
        }
    }
    void WinePrefix(const fs::path& prefix) { WineDrive(prefix / "drive_c"); }

    // Every folder of `folder` as a prefix, its drive under `drive`.
    void EachPrefixIn(const fs::path& folder, const fs::path& drive) {
        for (const TEntry& entry : Entries(folder, budget_)) {
            if (entry.IsFolder) {
                WineDrive(entry.Path / drive);
            }
        }
    }

    void Lutris() {
        for (const TEntry& entry : Entries(home_ / ".config" / "lutris" / "games", budget_)) {
            if (!entry.IsFile || !(entry.Name.ends_with(".yml") || entry.Name.ends_with(".yaml"))) {
                continue;
            }
            const TLutrisGamePlaces game =
                LutrisGamePlaces(ReadSmallFile(entry.Path), PathToUtf8(home_));
            for (const std::string& prefix : game.Prefixes) {
                WinePrefix(PathFromUtf8(prefix));
            }
            for (const std::string& folder : game.Folders) {
                Add(PathFromUtf8(folder), 0);
            }
        }
        Add(home_ / "Games", 1);
        EachPrefixIn(home_ / "Games", "drive_c");
    }

    // A Steam installation: its own library and those its library file lists, each with its
    // games and the Proton prefixes of its games.
    void Steam(const fs::path& steam) {
        std::vector<fs::path> libraries = {steam};
        for (const fs::path& file : {steam / "steamapps" / "libraryfolders.vdf",
                                     steam / "config" / "libraryfolders.vdf"}) {
            for (const std::string& library : SteamLibraryFolders(ReadSmallFile(file))) {
                libraries.push_back(PathFromUtf8(library));
            }
        }
        for (const fs::path& library : libraries) {
            std::error_code error;
            const fs::path canonical = fs::canonical(library, error);
            if (error || !steamLibraries_.insert(canonical).second) {
                continue;
            }
            Add(canonical / "steamapps" / "common", 1);
            EachPrefixIn(canonical / "steamapps" / "compatdata", fs::path("pfx") / "drive_c");
        }
    }

    std::vector<TSearchPlace> Taken() { return std::move(places_); }

  private:
    static bool StartsWithName(std::string_view name, std::string_view start) {
        return name.size() >= start.size() &&
               SameNameIgnoringCase(name.substr(0, start.size()), start);
    }

    fs::path home_;
    FolderBudget& budget_;
    std::vector<TSearchPlace> places_;
    std::set<fs::path> steamLibraries_;
};

}  // namespace

bool FolderBudget::Take() {
    if (left_ <= 0) {
        ranOut_ = true;
        return false;
    }
    --left_;
    ++used_;
    return true;
}

std::vector<TSearchPlace> GameSearchPlaces(const TDiscoveryEnvironment& environment,
                                           FolderBudget& budget) {
    const fs::path& home = environment.Home;
    Places places(home, budget);
    if (!environment.WinePrefix.empty()) {
        places.WinePrefix(environment.WinePrefix);
    }
    if (!home.empty()) {
        places.WinePrefix(home / ".wine");
        places.Lutris();
        const fs::path bottles = fs::path("bottles") / "bottles";
        places.EachPrefixIn(home / ".local" / "share" / bottles, "drive_c");
        const fs::path flatpak = home / ".var" / "app";
        places.EachPrefixIn(flatpak / "com.usebottles.bottles" / "data" / bottles, "drive_c");
        const fs::path heroic = home / "Games" / "Heroic" / "Prefixes";
        places.EachPrefixIn(heroic, "drive_c");
        places.EachPrefixIn(heroic, fs::path("pfx") / "drive_c");
        places.Steam(home / ".steam" / "steam");
        places.Steam(home / ".local" / "share" / "Steam");
        places.Steam(flatpak / "com.valvesoftware.Steam" / ".local" / "share" / "Steam");
    }
    for (const fs::path& folder : environment.ProgramFolders) {
        places.Add(folder, 2);
    }
    for (const fs::path& folder : environment.InstallFolders) {
        places.Add(folder, 1);
    }
    return places.Taken();
}

bool IsGameFolder(const fs::path& folder, FolderBudget& budget) {
    return HoldsDatabase(Entries(folder, budget), budget);
}

std::vector<fs::path> FindGameFolders(const std::vector<TSearchPlace>& places,
                                      FolderBudget& budget) {
    std::vector<fs::path> found;
    // Each folder looked at, with the depth still open below it then: a folder is looked at
    // again only when a later place opens more depth below it.
    std::map<fs::path, int> seen;
    for (const TSearchPlace& place : places) {
        std::error_code error;
        const fs::path root = fs::canonical(place.Folder, error);
        if (error) {
            continue;
        }
        std::deque<std::pair<fs::path, int>> queue = {{root, place.Depth}};
        while (!queue.empty() && !budget.RanOut()) {
            const auto [folder, depth] = std::move(queue.front());
            queue.pop_front();
            const auto [at, fresh] = seen.try_emplace(folder, depth);
            if (!fresh && at->second >= depth) {
                continue;
            }
            at->second = depth;
            const std::vector<TEntry> entries = Entries(folder, budget);
            if (HoldsDatabase(entries, budget)) {
                if (std::find(found.begin(), found.end(), folder) == found.end()) {
                    found.push_back(folder);
                }
                continue;
            }
            for (const TEntry& entry : entries) {
                if (depth == 0 || !entry.IsFolder) {
                    continue;
                }
                if (!entry.IsLink) {
                    queue.emplace_back(entry.Path, depth - 1);
                    continue;
                }
                // A link inside the place may lead back up (a loop) or out of it: only a
                // folder inside it is looked at, under its own name.
                const fs::path target = fs::canonical(entry.Path, error);
                if (!error && IsInside(target, root)) {
                    queue.emplace_back(target, depth - 1);
                }
            }
        }
    }
    return found;
}

}  // namespace zr9
