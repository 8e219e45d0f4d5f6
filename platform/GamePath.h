#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr9 {

// The game folder in native form, ending in exactly one separator ("/" stays "/").
std::string MakeGameFolder(std::string_view folder);

class FolderListings;

// Resolves a name written the way the game writes it ("FrontEnd\zr9.ds", Windows-1252,
// backslash-separated) under `base`, one component at a time. The game's file system ignores
// letter case, so a component takes an existing entry whatever its ASCII letter case (an exact
// match first); a component that matches nothing keeps the given spelling. Thus
// "FrontEnd\ZR9.ds" names the very file that "FrontEnd\zr9.ds" loaded. Each folder is listed
// afresh.
std::filesystem::path ResolveGamePath(const std::filesystem::path& base, std::string_view name);
// The same under the game folder as MakeGameFolder gives it (UTF-8).
std::filesystem::path ResolveGamePath(const std::string& gameFolder, std::string_view name);
// The same through `listings`, which list each folder once for all the lookups that follow.
std::filesystem::path ResolveGamePath(const std::filesystem::path& base, std::string_view name,
                                      FolderListings& listings);
std::filesystem::path ResolveGamePath(const std::string& gameFolder, std::string_view name,
                                      FolderListings& listings);

// The other entries of the folder of `path` whose names differ from its name only in letter
// case (UTF-8, as the file system spells them). To the game they are one file, and the tool
// uses `path` alone.
std::vector<std::string> OtherSpellings(const std::filesystem::path& path);

// Windows-1252 names compared the way the game's file system compares them.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// The name with a to z made capital: two names with the same key are one name to the game.
std::string CaseBlindKey(std::string_view cp1252);

// The folders one operation (the start-up's scans, a save's or an install's plan) looks names
// up in, each listed once and kept: it looks up thousands of names in the same few folders,
// which may hold thousands of other entries. Whoever owns one passes it to the lookups that
// may use it, and tells it of every change it makes to a folder it goes on looking up in; the
// plain ResolveGamePath lists afresh. Lookups may come from several threads at once.
class FolderListings {
  public:
    FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;
    ~FolderListings();

    // The native name of the entry of `folder` that matches the Windows-1252 `component`
    // whatever its ASCII letter case; among several, the smallest. Lists the folder the first
    // time only.
    std::optional<std::string> FindIgnoringCase(const std::filesystem::path& folder,
                                                std::string_view component);

    // `folder`, or a folder under it, changed: what was kept of them holds no longer.
    void Changed(const std::filesystem::path& folder);

  private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

}  // namespace zr9
