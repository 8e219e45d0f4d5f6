#include "app/SaveSummary.h"

#include <algorithm>
#include <set>
#include <utility>

#include "ds/DatabaseLayout.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"

namespace zr9 {

namespace {

using TRowKey = std::pair<std::string, std::string>;

std::string TextAt(const TDsTable& table, std::int32_t column, std::int64_t r) {
    const TDsColumn& values = table.Columns[column];
    return r <= values.ValueCount && values.Values[r].Kind == kKindString ? values.Values[r].Text
                                                                          : std::string();
}

// The add-on rows of a table, behind the game's own, by the texts that tell the add-on.
std::set<TRowKey> AddonRowKeys(const TDsDatabase& db, std::int32_t table, std::int32_t stockRows,
                               std::int32_t firstColumn, std::int32_t secondColumn) {
    const TDsTable& rows = db.Tables[table];
    std::set<TRowKey> keys;
    for (std::int64_t r = stockRows + 1; r <= rows.Columns[1].ValueCount; ++r) {
        keys.insert({TextAt(rows, firstColumn, r),
                     secondColumn == 0 ? std::string() : TextAt(rows, secondColumn, r)});
    }
    return keys;
}

// The add-ons whose rows are in `from` and not in `besides`, named after the catalogue entry
// that makes those rows, in the order of the rows' texts.
template <typename Record, typename KeyOf>
std::vector<TAddonNamed> Difference(const std::set<TRowKey>& from, const std::set<TRowKey>& besides,
                                    const OneBased<Record>& records, std::int32_t count,
                                    KeyOf keyOf, std::string Record::*folder) {
    std::vector<TAddonNamed> named;
    for (const TRowKey& key : from) {
        if (besides.contains(key)) {
            continue;
        }
        std::string place;
        for (std::int32_t i = 1; i <= count; ++i) {
            if (keyOf(records[i]) == key) {
                place = records[i].*folder;
                break;
            }
        }
        named.push_back({key.second.empty() ? key.first : key.second, place});
    }
    return named;
}

// Each option by the script blocks it adds: on in the script when one of them is there.
struct TOptionBlocks {
    const char* Option;
    std::vector<std::string> Blocks;
};

bool HasBlockOf(const std::vector<TScriptBlockChange>& blocks, const TOptionBlocks& option) {
    return std::any_of(blocks.begin(), blocks.end(), [&](const TScriptBlockChange& block) {
        return std::find(option.Blocks.begin(), option.Blocks.end(), block.Name) !=
               option.Blocks.end();
    });
}

std::vector<TOptionSwitch> OptionsSwitched(const TScriptChanges& changes) {
    const TOptionBlocks options[] = {
        {"SceneryBG", {"AddonSceneryBG", "AddonSceneryFL", "AddonTrackMaps"}},
        {"WriteKM", {"DrivenKM"}},
        {"AdvancedStats", {"AdvancedStats1"}}};
    std::vector<TOptionSwitch> switched;
    for (const TOptionBlocks& option : options) {
        const bool before = HasBlockOf(changes.Removed, option);
        const bool after = HasBlockOf(changes.Inserted, option);
        if (before != after) {
            switched.push_back({option.Option, after});
        }
    }
    return switched;
}

std::vector<std::string> Names(const std::vector<TAddonKey>& keys) {
    std::vector<std::string> names;
    for (const TAddonKey& key : keys) {
        names.push_back(key.Name);
    }
    return names;
}

void AddFile(TSaveSummary& summary, const std::string& gameName, bool changes) {
    (changes ? summary.Changing : summary.Unchanged).push_back(gameName);
}

void AddCareers(const TState& state, const TCareerPlan& careers, TSaveSummary& summary) {
    for (const TCareerWrite& write : careers.Writes) {
        const std::string& name = state.Profiles[write.Profile].Name;
        summary.Careers.push_back({write.Profile,
                                   name,
                                   Names(write.RowsKept),
                                   Names(write.RowsAdded),
                                   Names(write.RowsDropped),
                                   {}});
        // The record of the career's add-on rows goes with it; it is told when written alone.
        if (!write.CareerChanges && write.RecordChanges) {
            AddFile(summary, ProfileFileGameName(name, kAddonRowsFileName), true);
        }
        AddFile(summary, CareerGameName(name), write.CareerChanges);
        if (write.CareerChanges && !write.Target.Backup.empty()) {
            summary.Backups.push_back(
                ProfileFileGameName(name, PathToUtf8(write.Target.Backup.filename())));
        }
    }
    for (const TCareerSkip& skipped : careers.Skipped) {
        summary.Careers.push_back(
            {skipped.Profile, state.Profiles[skipped.Profile].Name, {}, {}, {}, skipped.Why});
    }
    std::sort(summary.Careers.begin(), summary.Careers.end(),
              [](const TCareerRowsSummary& a, const TCareerRowsSummary& b) {
                  return a.Number < b.Number;
              });
}

}  // namespace

TSaveSummary SummaryOf(const TState& state, const TSavePlan& plan) {
    TSaveSummary summary;
    const auto sceneryKey = [](const TScenery& s) { return TRowKey{s.EngineName, s.Name}; };
    const auto missionKey = [](const TMission& m) { return TRowKey{m.Name, {}}; };
    const auto sceneries = [&](const TDsDatabase& db) {
        return AddonRowKeys(db, kSceneryTable, kStockSceneryRows, kSceneryEngineColumn,
                            kSceneryNameColumn);
    };
    const auto missions = [&](const TDsDatabase& db) {
        return AddonRowKeys(db, kMissionTable, kStockMissionRows, kMissionNameColumn, 0);
    };
    const std::set<TRowKey> sceneriesNow = sceneries(state.Database);
    const std::set<TRowKey> sceneriesAfter = sceneries(plan.Merged);
    const std::set<TRowKey> missionsNow = missions(state.Database);
    const std::set<TRowKey> missionsAfter = missions(plan.Merged);
    summary.SceneriesIn = Difference(sceneriesAfter, sceneriesNow, state.Sceneries,
                                     state.SceneryCount, sceneryKey, &TScenery::Folder);
    summary.SceneriesOut = Difference(sceneriesNow, sceneriesAfter, state.Sceneries,
                                      state.SceneryCount, sceneryKey, &TScenery::Folder);
    summary.MissionsIn = Difference(missionsAfter, missionsNow, state.Missions, state.MissionCount,
                                    missionKey, &TMission::FileName);
    summary.MissionsOut = Difference(missionsNow, missionsAfter, state.Missions, state.MissionCount,
                                     missionKey, &TMission::FileName);
    if (plan.Script) {
        summary.Options = OptionsSwitched(plan.ScriptChanges);
    }

    AddFile(summary, plan.Database.GameName, plan.Database.Changes);
    if (plan.Script) {
        AddFile(summary, plan.Script->GameName, plan.Script->Changes);
    }
    AddCareers(state, plan.Careers, summary);
    AddFile(summary, plan.Settings.GameName, plan.Settings.Changes);
    return summary;
}

}  // namespace zr9
