#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr9 {

// The library folders that Steam's "steamapps/libraryfolders.vdf" lists, as written there
// (UTF-8): the "path" of every library block, and in the file's older form the numbered
// entries ("1" "/mnt/games/SteamLibrary") of its top block. The file is Valve's text format of
// quoted keys and values, blocks in braces, "\\" escapes and "//" comments; what does not fit it
// ends the reading where it stands, keeping what came before.
std::vector<std::string> SteamLibraryFolders(std::string_view vdf);

}  // namespace zr9
