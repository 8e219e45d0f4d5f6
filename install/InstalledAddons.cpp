#include "install/InstalledAddons.h"

#include <algorithm>
#include <map>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

std::vector<TInstalledAddon> ListInstalledAddons(const std::string& gameFolder) {
    // The records by name, which begins with the install's date and time: a later install of
    // the same target wins.
    std::map<std::string, TInstallRecord> records;
    const std::filesystem::path folder = ResolveGamePath(gameFolder, kInstallRecordsFolder);
    if (FolderExists(folder)) {
        for (const TFolderEntry& entry : ListFolder(folder)) {
            try {
                if (entry.IsFile) {
                    records.emplace(entry.Name,
                                    ParseRecord(ReadWholeFile(entry.Path), PathToUtf8(entry.Path)));
                }
            } catch (const Error&) {
                // not a record the tool can read: its add-ons are listed as found
            }
        }
    }
    std::map<std::string, std::pair<const TInstallRecord*, const TRecordItem*>> byTarget;
    for (const auto& [name, record] : records) {
        for (const TRecordItem& item : record.Items) {
            byTarget[CaseBlindKey(item.Target)] = {&record, &item};
        }
    }
    std::vector<TInstalledAddon> installed;
    for (TFoundAddon& addon : FindAddons(gameFolder)) {
        TInstalledAddon line{std::move(addon), {}, {}};
        const auto found = byTarget.find(CaseBlindKey(line.Addon.Target));
        if (found != byTarget.end()) {
            const auto& [record, item] = found->second;
            line.When = record->When;
            if (item->Source < record->Sources.size()) {
                line.Source = record->Sources[item->Source];
            }
        }
        installed.push_back(std::move(line));
    }
    return installed;
}

}  // namespace zr9
