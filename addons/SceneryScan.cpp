#include "addons/SceneryScan.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/GameFiles.h"
#include "addons/ScanSupport.h"
#include "addons/SceneryFile.h"
#include "platform/GamePath.h"
#include "state/ListLines.h"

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
std::vector<std::string> SceneryFolders(View& view, const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const TFolderEntry& entry :
         ListCandidates(view, folder, kSceneriesFolder, [](const TFolderEntry& entry) {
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

void ReadSceneries(TState& state, View& view, const std::filesystem::path& folder) {
    const std::vector<std::string> names = SceneryFolders(view, folder);
    state.SceneryCount = static_cast<std::int32_t>(names.size());
    for (int n = 1; n <= state.SceneryCount; ++n) {
        state.Sceneries[n].Folder = names[static_cast<std::size_t>(n - 1)];
    }
    for (int n = 1; n <= state.SceneryCount; ++n) {
        const std::string& name = state.Sceneries[n].Folder;
        view.SetScanItem(ScanItemText(n, state.SceneryCount, name));
        ReadSceneryFile(state, name, n);
    }
    view.HideScanItem();
}

// The game's own sceneries, rows 2 to 7 of the scenery table: shown, never chosen.
void ListStockSceneries(const TState& state, View& view) {
    for (int s = 1; s <= kStockSceneryLines; ++s) {
        view.AppendLine(TListId::CLBSceneries, StockSceneryLineText(state, s));
        view.SetGrayedAndDisabled(TListId::CLBSceneries, SceneryLine({false, s}));
    }
}

}  // namespace

void ScanSceneries(TState& state, View& view) {
    const auto folder = ResolveGamePath(state.GameFolder, kSceneriesFolder);
    if (FolderExists(folder)) {
        ReadSceneries(state, view, folder);
    } else {
        view.ShowScanMessage(FolderNotFoundText(std::string(kSceneriesFolder) + "\\"), "Warning");
        state.SceneryCount = 0;
    }
    ListStockSceneries(state, view);
    for (int n = 1; n <= state.SceneryCount; ++n) {
        view.AppendLine(TListId::CLBSceneries, AddonSceneryLineText(state, n));
        view.SetChecked(TListId::CLBSceneries, SceneryLine({true, n}),
                        state.Sceneries[n].Selected != 0);
    }
    view.SetLabel(TLabelId::Label127, "Available sceneries: " +
                                          std::to_string(state.SceneryCount + kStockSceneryLines));
}

}  // namespace zr9
