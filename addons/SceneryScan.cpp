#include "addons/SceneryScan.h"

#include <algorithm>
#include <string>
#include <vector>

#include "addons/ScanSupport.h"
#include "addons/SceneryFile.h"
#include "common/GameFiles.h"
#include "common/ReadAhead.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

// Only a to z are folded, so names with other letters ("Élan") sort by their own bytes, after
// every ASCII name.
unsigned char SortKeyByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

bool FolderSortsBefore(const TCandidate& first, const TCandidate& second) {
    const std::string& a = first.Name;
    const std::string& b = second.Name;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return SortKeyByte(x) < SortKeyByte(y);
    });
}

// The add-on folders in the order the list shows them: by name, names with the same key in
// the order Windows lists them.
std::vector<TCandidate> SceneryFolders(const TState& state, ScanReport& report,
                                       const std::filesystem::path& folder, int readThreads) {
    std::vector<TCandidate> folders = ListCandidates(report, folder, kSceneriesFolder, readThreads,
                                                     FolderHolding(state, kSceneryFile));
    if (folders.size() > static_cast<std::size_t>(kMaxSceneries)) {
        throw RangeCheckError().WithDetail("\"" + std::string(kSceneriesFolder) + "\" holds " +
                                           std::to_string(folders.size()) + " sceneries; at most " +
                                           std::to_string(kMaxSceneries) + " fit");
    }
    std::stable_sort(folders.begin(), folders.end(), FolderSortsBefore);
    return folders;
}

void ReadSceneries(TState& state, ScanReport& report, const std::filesystem::path& folder,
                   int readThreads) {
    const std::vector<TCandidate> folders = SceneryFolders(state, report, folder, readThreads);
    state.SceneryCount = static_cast<std::int32_t>(folders.size());
    for (int n = 1; n <= state.SceneryCount; ++n) {
        state.Sceneries[n].Folder = folders[static_cast<std::size_t>(n - 1)].Name;
    }
    ReadAhead<TScenery> reads(folders.size(), readThreads, [&](std::size_t i) {
        TScenery scenery = state.Sceneries[static_cast<std::int64_t>(i) + 1];
        ReadSceneryFile(folders[i].File, scenery);
        return scenery;
    });
    for (int n = 1; n <= state.SceneryCount; ++n) {
        report.Item(ScanItemText(n, state.SceneryCount, state.Sceneries[n].Folder));
        state.Sceneries[n] = reads.Take(static_cast<std::size_t>(n - 1));
    }
    report.ItemsDone();
}

}  // namespace

void ScanSceneries(TState& state, ScanReport& report, int readThreads) {
    const auto folder = ResolveInGame(state, kSceneriesFolder);
    if (FolderExists(folder)) {
        ReadSceneries(state, report, folder, readThreads);
    } else {
        report.Message(FolderNotFoundText(std::string(kSceneriesFolder) + "\\"), "Warning");
        state.SceneryCount = 0;
    }
}

}  // namespace zr9
