#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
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

// How many files of `folder` have names that start with `stem` and hold `bytes`: the copies
// of a file kept under backup names.
inline int CopiesIn(const std::filesystem::path& folder, const std::string& stem,
                    const std::string& bytes) {
    int copies = 0;
    for (const std::string& name : FolderListing(folder)) {
        if (name.rfind(stem, 0) == 0 && ReadWholeFile(folder / PathFromUtf8(name)) == bytes) {
            ++copies;
        }
    }
    return copies;
}

}  // namespace zr9::test
