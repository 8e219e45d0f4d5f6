#include "addons/ScanSupport.h"

#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "view/View.h"

namespace zr9 {

std::string ScanItemText(int n, int count, std::string_view name) {
    return std::to_string(n) + "/" + std::to_string(count) + " (" + std::string(name) + ")";
}

std::string FolderNotFoundText(std::string_view folder) {
    return "\"" + std::string(folder) + "\" not found";
}

std::vector<TFolderEntry> ListCandidates(
    View& view, const std::filesystem::path& folder, std::string_view gameName,
    const std::function<bool(const TFolderEntry&)>& isCandidate) {
    std::vector<TFolderEntry> candidates;
    for (TFolderEntry& entry : ListFolder(folder)) {
        if (!isCandidate(entry)) {
            continue;
        }
        if (!entry.Usable) {
            view.ShowScanMessage("\"" + std::string(gameName) + "\\" +
                                     Utf8ToCp1252Lossy(entry.NativeName) +
                                     "\" passed over: Windows cannot hold this name",
                                 "Warning");
            continue;
        }
        candidates.push_back(std::move(entry));
    }
    return candidates;
}

bool FolderHoldsFile(const std::filesystem::path& folder, std::string_view fileName) {
    return FileExists(ResolveGamePath(folder, fileName));
}

}  // namespace zr9
