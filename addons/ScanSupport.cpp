#include "addons/ScanSupport.h"

#include <map>

#include "common/ReadAhead.h"

#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

std::string ScanItemText(int n, int count, std::string_view name) {
    return std::to_string(n) + "/" + std::to_string(count) + " (" + std::string(name) + ")";
}

std::string FolderNotFoundText(std::string_view folder) {
    return "\"" + std::string(folder) + "\" not found";
}

namespace {

std::string GameName(std::string_view folder, std::string_view name) {
    return "\"" + std::string(folder) + "\\" + std::string(name) + "\"";
}

// Of the names that differ only in letter case, the one the game's lookups take (the bytewise
// smallest); the game sees no other.
std::map<std::string, const TFolderEntry*> CaseBlindPicks(
    const std::vector<TCandidate>& candidates) {
    std::map<std::string, const TFolderEntry*> picks;
    for (const TCandidate& candidate : candidates) {
        const TFolderEntry& entry = candidate.Entry;
        auto [pick, added] = picks.try_emplace(CaseBlindKey(entry.Name), &entry);
        if (!added && entry.NativeName < pick->second->NativeName) {
            pick->second = &entry;
        }
    }
    return picks;
}

}  // namespace

std::vector<TCandidate> ListCandidates(ScanReport& report, const std::filesystem::path& folder,
                                       std::string_view gameName, int readThreads,
                                       const TCandidateFile& candidateFile) {
    std::vector<TFolderEntry> entries = ListFolder(folder);
    const std::vector<std::optional<std::filesystem::path>> files =
        ReadAll<std::optional<std::filesystem::path>>(
            entries.size(), readThreads, [&](std::size_t i) { return candidateFile(entries[i]); });
    std::vector<TCandidate> usable;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!files[i]) {
            continue;
        }
        TFolderEntry& entry = entries[i];
        if (!entry.Usable) {
            report.Message(GameName(gameName, Utf8ToCp1252Lossy(entry.NativeName)) +
                               " passed over: Windows cannot hold this name",
                           "Warning");
            continue;
        }
        usable.push_back({std::move(entry), *files[i]});
    }
    const std::map<std::string, const TFolderEntry*> picks = CaseBlindPicks(usable);
    std::vector<TCandidate> candidates;
    for (const TCandidate& candidate : usable) {
        const TFolderEntry& entry = candidate.Entry;
        const TFolderEntry* pick = picks.at(CaseBlindKey(entry.Name));
        if (&entry != pick) {
            report.Message(GameName(gameName, entry.Name) +
                               " passed over: Windows cannot hold it beside " +
                               GameName(gameName, pick->Name),
                           "Warning");
            continue;
        }
        candidates.push_back(candidate);
    }
    return candidates;
}

std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& folder,
                                                  std::string_view fileName) {
    // The name as the game writes it is there in nearly every add-on: one look-up, no listing.
    std::filesystem::path file = folder / PathFromUtf8(Cp1252ToUtf8(fileName));
    if (!FileExists(file)) {
        file = ResolveGamePath(folder, fileName);
        if (!FileExists(file)) {
            return std::nullopt;
        }
    }
    return file;
}

}  // namespace zr9
