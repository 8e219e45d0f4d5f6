#include "addons/SceneryScan.h"

#include <algorithm>
#include <string>
#include <vector>

#include "addons/ScanSupport.h"
#include "addons/SceneryFile.h"
#include "common/GameFiles.h"
#include "platform/GamePath.h"

namespace zr9 {

namespace {

// Only a to z are folded, so names with other letters ("Élan") sort by their own bytes, after
// every ASCII name.
unsigned char SortKeyByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

bool FolderSortsBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return SortKeyByte(x) < SortKeyByte(y);
    });
}

// The add-on folders in the order the list shows them: by name, names with the same key in
// the order Windows lists them.
std::vector<std::string> SceneryFolders(ScanReport& report, const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const TFolderEntry& entry :
         ListCandidates(report, folder, kSceneriesFolder, [](const TFolderEntry& entry) {
             return entry.IsFolder && FolderHoldsFile(entry.Path, kSceneryFile);
         })) {
        names.push_back(entry.Name);
    }
    if (names.size() > static_cast<std::size_t>(kMaxSceneries)) {
        throw RangeCheckError().WithDetail("\"" + std::string(kSceneriesFolder) + "\" holds " +
                                           std::to_string(names.size()) + " sceneries; at most " +
                                           std::to_string(kMaxSceneries) + " fit");
    }
    std::stable_sort(names.begin(), names.end(), FolderSortsBefore);
    return names;
}

void ReadSceneries(TState& state, ScanReport& report, const std::filesystem::path& folder) {
    const std::vector<std::string> names = SceneryFolders(report, folder);
    state.SceneryCount = static_cast<std::int32_t>(names.size());
    for (int n = 1; n <= state.SceneryCount; ++n) {
        state.Sceneries[n].Folder = names[static_cast<std::size_t>(n - 1)];
    }
    for (int n = 1; n <= state.SceneryCount; ++n) {
        const std::string& name = state.Sceneries[n].Folder;
        report.Item(ScanItemText(n, state.SceneryCount, name));
        ReadSceneryFile(state, name, n);
    }
    report.ItemsDone();
}

}  // namespace

void ScanSceneries(TState& state, ScanReport& report) {
    const auto folder = ResolveGamePath(state.GameFolder, kSceneriesFolder);
    if (FolderExists(folder)) {
        ReadSceneries(state, report, folder);
    } else {
        report.Message(FolderNotFoundText(std::string(kSceneriesFolder) + "\\"), "Warning");
        state.SceneryCount = 0;
    }
}

}  // namespace zr9
