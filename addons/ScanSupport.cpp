#include "addons/ScanSupport.h"

#include <map>

#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/UnusableName.h"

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
    const std::vector<TFolderEntry>& entries) {
    std::map<std::string, const TFolderEntry*> picks;
    for (const TFolderEntry& entry : entries) {
        auto [pick, added] = picks.try_emplace(CaseBlindKey(entry.Name), &entry);
        if (!added && entry.NativeName < pick->second->NativeName) {
            pick->second = &entry;
        }
    }
    return picks;
}

}  // namespace

std::vector<TFolderEntry> ListCandidates(
    ScanReport& report, const std::filesystem::path& folder, std::string_view gameName,
    const std::function<bool(const TFolderEntry&)>& isCandidate) {
    std::vector<TFolderEntry> usable;
    for (TFolderEntry& entry : ListFolder(folder)) {
        if (!isCandidate(entry)) {
            continue;
        }
        if (!entry.Usable) {
            report.Message(GameName(gameName, Utf8ToCp1252Lossy(entry.NativeName)) +
                               " passed over: " + WhyNameIsUnusable(entry),
                           "Warning");
            continue;
        }
        usable.push_back(std::move(entry));
    }
    const std::map<std::string, const TFolderEntry*> picks = CaseBlindPicks(usable);
    std::vector<TFolderEntry> candidates;
    for (const TFolderEntry& entry : usable) {
        const TFolderEntry* pick = picks.at(CaseBlindKey(entry.Name));
        if (&entry != pick) {
            report.Message(GameName(gameName, entry.Name) +
                               " passed over: Windows cannot hold it beside " +
                               GameName(gameName, pick->Name),
                           "Warning");
            continue;
        }
        candidates.push_back(entry);
    }
    return candidates;
}

bool FolderHoldsFile(const std::filesystem::path& folder, std::string_view fileName) {
    // The name as the game writes it is there in nearly every add-on: one look-up, no listing.
    return FileExists(folder / PathFromUtf8(Cp1252ToUtf8(fileName))) ||
           FileExists(ResolveGamePath(folder, fileName));
}

}  // namespace zr9
