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

// Resolves a name written the way the game writes it ("FrontEnd\zr9.ds", Windows-1252,
// backslash-separated) under `base`, one component at a time. The game's file system ignores
// letter case, so a component takes an existing entry whatever its ASCII letter case (an exact
// match first); a component that matches nothing keeps the given spelling. Thus
// "FrontEnd\ZR9.ds" names the very file that "FrontEnd\zr9.ds" loaded.
std::filesystem::path ResolveGamePath(const std::filesystem::path& base, std::string_view name);
// The same under the game folder as MakeGameFolder gives it (UTF-8).
std::filesystem::path ResolveGamePath(const std::string& gameFolder, std::string_view name);

// The other entries of the folder of `path` whose names differ from its name only in letter
// case (UTF-8, as the file system spells them). To the game they are one file, and the tool
// uses `path` alone.
std::vector<std::string> OtherSpellings(const std::filesystem::path& path);

// Windows-1252 names compared the way the game's file system compares them.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// The name with a to z made capital: two names with the same key are one name to the game.
std::string CaseBlindKey(std::string_view cp1252);

// While one lives, ResolveGamePath lists each folder at most once and keeps what it found for
// the lookups that follow: one operation (the start-up, a save) looks up thousands of names in
// the same few folders, which may hold thousands of other entries. The tool's own writes
// (FileWrites.cpp) drop the listing of the folder they
// change. The innermost one that lives is used, from any thread; one is made and destroyed
// on the thread that runs the operation, while no other thread looks names up.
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

    // The innermost one alive, or none.
    static FolderListings* Innermost();
    // The tool changed `folder`: no listing kept of it holds any longer.
    static void Changed(const std::filesystem::path& folder);

  private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
    FolderListings* outer_;
};

}  // namespace zr9
