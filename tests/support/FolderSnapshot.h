#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/PathText.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// Every file under a folder, by its path relative to the folder (UTF-8, "/" between the
// names), with its bytes: two snapshots are equal when nothing was written, added or removed.
using TFolderSnapshot = std::map<std::string, std::string>;

inline TFolderSnapshot SnapshotOf(const std::filesystem::path& folder) {
    TFolderSnapshot files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::string name;
            for (const auto& part : entry.path().lexically_relative(folder)) {
                name += (name.empty() ? "" : "/") + PathToUtf8(part);
            }
            files[name] = ReadBytes(entry.path());
        }
    }
    return files;
}

// A folder's files with a career's backup, named after the moment it was made, under the name
// "Career (time).bak".
inline TFolderSnapshot WithoutBackupTimes(const TFolderSnapshot& files) {
    static const std::regex backup(R"(Career \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.bak$)");
    TFolderSnapshot named;
    for (const auto& [name, bytes] : files) {
        named[std::regex_replace(name, backup, "Career (time).bak")] = bytes;
    }
    return named;
}

// The files added, removed or changed between two snapshots, by name: short enough to read in
// a test failure.
inline std::vector<std::string> ChangedFiles(const TFolderSnapshot& before,
                                             const TFolderSnapshot& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name) || after.at(name) != bytes) {
            changed.push_back(name);
        }
    }
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name)) {
            changed.push_back(name);
        }
    }
    return changed;
}

}  // namespace zr9::test
