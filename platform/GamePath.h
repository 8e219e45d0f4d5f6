#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

// Windows-1252 names compared the way the game's file system compares them.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace zr9
