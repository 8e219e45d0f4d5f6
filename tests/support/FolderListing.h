#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/PathText.h"

namespace zr9::test {

// The names in `folder` (UTF-8) in the order the file system gives them, as the standard
// library lists them.
inline std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(PathToUtf8(entry.path().filename()));
    }
    return names;
}

}  // namespace zr9::test
