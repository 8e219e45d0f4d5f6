#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "addons/ScanReport.h"
#include "platform/FileSystem.h"

namespace zr9 {

// The splash's item line for item n of count: "2/5 (Anna)".
std::string ScanItemText(int n, int count, std::string_view name);

// A double quote, the folder (written with its closing backslash, "AddOns\Sceneries\"),
// a double quote and " not found".
std::string FolderNotFoundText(std::string_view folder);

// The entries of `folder` that `isCandidate` accepts, in the order Windows lists them.
// A candidate whose name the game could not address is passed over with a message naming it:
// it would also break the lines of the menu script and the settings file. So is one whose name
// differs only in letter case from a candidate's that sorts before it: Windows cannot hold
// both, and the game sees only that one. `gameName` is the folder as the game writes it
// ("AddOns\Sceneries"), for the messages.
std::vector<TFolderEntry> ListCandidates(
    ScanReport& report, const std::filesystem::path& folder, std::string_view gameName,
    const std::function<bool(const TFolderEntry&)>& isCandidate);

// Whether a folder holds a file of this name, whatever its letter case.
bool FolderHoldsFile(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace zr9
