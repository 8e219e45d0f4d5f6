#pragma once

#include <filesystem>

namespace zr9 {

// Started as root in a game folder that another user owns, the tool acts as that user from
// here on (ActAsOwnerOf) and says so once, on standard error; before it reads anything in the
// folder. An error names the folder when it cannot.
void ActAsGameFolderOwner(const std::filesystem::path& gameFolder);

}  // namespace zr9
