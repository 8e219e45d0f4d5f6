#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "addons/ScanReport.h"
#include "platform/FileSystem.h"
#include "state/State.h"

namespace zr9 {

// The splash's item line for item n of count: "2/5 (Anna)".
std::string ScanItemText(int n, int count, std::string_view name);

// A double quote, the folder (written with its closing backslash, "AddOns\Sceneries\"),
// a double quote and " not found".
std::string FolderNotFoundText(std::string_view folder);

// An entry of a folder that a scan reads, and the file it reads for it: the entry itself, or
// the file it holds.
struct TCandidate {
    std::string Name;        // Windows-1252
    std::string NativeName;  // as the file system holds it, for messages
    // Its text only: a path keeps its parsed components beside it, several times the text
    // for thousands of candidates.
    std::filesystem::path::string_type File;
};

// The file a candidate entry gives the scan, or nothing for an entry that is no candidate.
using TCandidateFile = std::function<std::optional<std::filesystem::path>(const TFolderEntry&)>;

// The entries of `folder` that `candidateFile` accepts, in the order Windows lists them, each
// looked at on one of `readThreads` threads. A candidate whose name the game could not address
// is passed over with a message naming it: it would also break the lines of the menu script and
// the settings file. So is one whose name differs only in letter case from a candidate's that
// sorts before it: Windows cannot hold both, and the game sees only that one. `gameName` is the
// folder as the game writes it ("AddOns\Sceneries"), for the messages.
std::vector<TCandidate> ListCandidates(ScanReport& report, const std::filesystem::path& folder,
                                       std::string_view gameName, int readThreads,
                                       const TCandidateFile& candidateFile);

// The candidates of a scan of add-on folders: the folders holding `fileName` (a literal), with
// that file, looked up as the state's lookups are (ResolveInGame).
TCandidateFile FolderHolding(const TState& state, std::string_view fileName);

// The file `fileName` of `folder` as the game finds it, whatever its letter case, when it is a
// file or a link to one.
std::optional<std::filesystem::path> FileInFolder(const TState& state,
                                                  const std::filesystem::path& folder,
                                                  std::string_view fileName);

}  // namespace zr9
