#include "addons/MissionScan.h"

#include <map>
#include <string_view>
#include <vector>

#include "addons/MissionFile.h"
#include "addons/ScanSupport.h"
#include "common/ReadAhead.h"
#include "ds/DatabaseLayout.h"
#include "ds/TextRef.h"
#include "platform/FileSystem.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

// The stock missions: rows 2 to 74 of the mission table, named by a text reference and
// grouped by their mission class.
constexpr std::int64_t kFirstStockRow = kStockMissions.FirstRecordRow;
constexpr std::int64_t kLastStockRow = kStockMissions.KeptRows;

constexpr std::string_view kMissionExtension = ".MIS";

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A file whose name is more than the extension and ends in ".MIS" in any letter case. Only a
// regular file, or a link to one: a FIFO would stall the start-up, a device never end. Names
// the game cannot address pass the test too, so that they are reported and passed over: their
// UTF-8 spelling ends in the same four ASCII characters and is longer exactly when it is.
bool IsMissionFile(const TFolderEntry& entry) {
    const std::string_view name = entry.NativeName;
    if (!entry.IsFile || name.size() <= kMissionExtension.size()) {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - kMissionExtension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (AsciiUpper(tail[i]) != kMissionExtension[i]) {
            return false;
        }
    }
    return true;
}

// Fills the records from the mission files and reads each file, reporting progress.
void ReadMissionFiles(TState& state, ScanReport& report, const std::filesystem::path& folder,
                      int readThreads) {
    const std::vector<TCandidate> files =
        ListCandidates(report, folder, kMissionFolder, readThreads,
                       [](const TFolderEntry& entry) -> std::optional<std::filesystem::path> {
                           if (!IsMissionFile(entry)) {
                               return std::nullopt;
                           }
                           return entry.Path;
                       });
    if (files.size() > static_cast<std::size_t>(kMaxMissions)) {
        throw RangeCheckError().WithDetail("\"" + std::string(kMissionFolder) +
                                           "\" holds more than " + std::to_string(kMaxMissions) +
                                           " mission files; \"" + files[kMaxMissions].NativeName +
                                           "\" does not fit");
    }
    const int count = static_cast<int>(files.size());
    for (int n = 1; n <= count; ++n) {
        state.Missions[n].FileName = files[static_cast<std::size_t>(n - 1)].Name;
    }
    state.MissionCount = count;
    ReadAhead<TMission> reads(files.size(), readThreads, [&](std::size_t i) {
        TMission mission = state.Missions[static_cast<std::int64_t>(i) + 1];
        ReadMissionFile(files[i].File, mission);
        return mission;
    });
    for (int n = 1; n <= count; ++n) {
        report.Item(ScanItemText(n, count, state.Missions[n].FileName));
        state.Missions[n] = reads.Take(static_cast<std::size_t>(n - 1));
    }
    report.ItemsDone();
}

// The stock missions in row order, each grouped under the first mission of its class.
std::vector<TStockMission> StockMissions(const TState& state) {
    std::vector<TStockMission> missions;
    std::map<std::int32_t, std::int32_t> firstOfClass;
    for (std::int64_t r = kFirstStockRow; r <= kLastStockRow; ++r) {
        std::string name = ResolveTextRefAt(state.Database, kMissionTable, kMissionNameColumn, r);
        const std::int32_t missionClass =
            ValueAt(state.Database, kMissionTable, kMissionClassColumn, r).IntValue;
        const auto [first, added] =
            firstOfClass.try_emplace(missionClass, static_cast<std::int32_t>(missions.size()) + 1);
        missions.push_back({std::move(name), added ? 0 : first->second});
    }
    return missions;
}

}  // namespace

void ScanMissions(TState& state, ScanReport& report, int readThreads) {
    const std::filesystem::path folder = ResolveInGame(state, kMissionFolder);
    if (FolderExists(folder)) {
        ReadMissionFiles(state, report, folder, readThreads);
    } else {
        report.Message(FolderNotFoundText(std::string(kMissionFolder) + "\\"), "Warning");
        state.MissionCount = 0;
    }
    state.StockMissions = StockMissions(state);
}

}  // namespace zr9
