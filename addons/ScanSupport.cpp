#include "addons/ScanSupport.h"

#include <map>

#include "common/ReadAhead.h"

#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/UnusableName.h"
#include "state/FolderLookups.h"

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
// smallest), by its index; the game sees no other.
std::map<std::string, std::size_t> CaseBlindPicks(const std::vector<TCandidate>& candidates) {
    std::map<std::string, std::size_t> picks;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto [pick, added] = picks.try_emplace(CaseBlindKey(candidates[i].Name), i);
        if (!added && candidates[i].NativeName < candidates[pick->second].NativeName) {
            pick->second = i;
        }
    }
    return picks;
}

// The candidates whose names the game can address, the others reported.
std::vector<TCandidate> UsableCandidates(ScanReport& report, std::string_view gameName,
                                         const std::filesystem::path& folder, int readThreads,
                                         const TCandidateFile& candidateFile) {
    std::vector<TFolderEntry> entries = ListFolder(folder);
    using TFileText = std::optional<std::filesystem::path::string_type>;
    std::vector<TFileText> files =
        ReadAll<TFileText>(entries.size(), readThreads, [&](std::size_t i) -> TFileText {
            const std::optional<std::filesystem::path> file = candidateFile(entries[i]);
            return file ? TFileText(file->native()) : std::nullopt;
        });
    std::vector<TCandidate> usable;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!files[i]) {
            continue;
        }
        TFolderEntry& entry = entries[i];
        if (!entry.Usable) {
            report.Message(GameName(gameName, Utf8ToCp1252Lossy(entry.NativeName)) +
                               " passed over: " + WhyNameIsUnusable(entry),
                           "Warning");
            continue;
        }
        usable.push_back(
            {std::move(entry.Name), std::move(entry.NativeName), std::move(*files[i])});
    }
    return usable;
}

}  // namespace

std::vector<TCandidate> ListCandidates(ScanReport& report, const std::filesystem::path& folder,
                                       std::string_view gameName, int readThreads,
                                       const TCandidateFile& candidateFile) {
    std::vector<TCandidate> usable =
        UsableCandidates(report, gameName, folder, readThreads, candidateFile);
    const std::map<std::string, std::size_t> picks = CaseBlindPicks(usable);
    std::vector<bool> kept(usable.size());
    for (std::size_t i = 0; i < usable.size(); ++i) {
        const std::size_t pick = picks.at(CaseBlindKey(usable[i].Name));
        kept[i] = pick == i;
        if (!kept[i]) {
            report.Message(GameName(gameName, usable[i].Name) +
                               " passed over: Windows cannot hold it beside " +
                               GameName(gameName, usable[pick].Name),
                           "Warning");
        }
    }
    std::vector<TCandidate> candidates;
    candidates.reserve(picks.size());
    for (std::size_t i = 0; i < usable.size(); ++i) {
        if (kept[i]) {
            candidates.push_back(std::move(usable[i]));
        }
    }
    return candidates;
}

TCandidateFile FolderHolding(const TState& state, std::string_view fileName) {
    return [&state, fileName](const TFolderEntry& entry) -> std::optional<std::filesystem::path> {
        if (!entry.IsFolder) {
            return std::nullopt;
        }
        return FileInFolder(state, entry.Path, fileName);
    };
}

std::optional<std::filesystem::path> FileInFolder(const TState& state,
                                                  const std::filesystem::path& folder,
                                                  std::string_view fileName) {
    // The name as the game writes it is there in nearly every add-on: one look-up, no listing.
    std::filesystem::path file = folder / PathFromUtf8(Cp1252ToUtf8(fileName));
    if (!FileExists(file)) {
        file = ResolveInGame(state, folder, fileName);
        if (!FileExists(file)) {
            return std::nullopt;
        }
    }
    return file;
}

}  // namespace zr9
