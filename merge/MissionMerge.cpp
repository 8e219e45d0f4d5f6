#include "merge/MissionMerge.h"

#include <span>
#include <string>

#include "common/Error.h"
#include "ds/DatabaseLayout.h"
#include "merge/AddonRows.h"
#include "merge/MergeFit.h"

namespace zr9 {

namespace {

constexpr TMergedTable kMissions{.Table = kMissionTable,
                                 .Name = "mission table",
                                 .RowsName = "missions",
                                 .StockRows = kStockMissionRows,
                                 .LastFilledColumn = kMissionValue18Column,
                                 .StockOnlyColumns = {}};
constexpr TMergedTable kRaces{.Table = kRaceTable,
                              .Name = "race table",
                              .RowsName = "races",
                              .StockRows = kStockRaceRows,
                              .LastFilledColumn = kRaceLastNumberColumn,
                              .StockOnlyColumns = {}};

struct TSelection {
    std::int32_t Missions = 0;
    std::int32_t Races = 0;
};

TSelection CountSelection(const TState& state) {
    TSelection selection;
    for (std::int32_t m = 1; m <= state.MissionCount; ++m) {
        const TMission& mission = state.Missions[m];
        if (!mission.Selected) {
            continue;
        }
        if (mission.RaceCount > kMaxMissionRaces) {
            throw RangeCheckError().WithDetail("the mission \"" + mission.FileName + "\" has " +
                                               std::to_string(mission.RaceCount) +
                                               " races; at most " +
                                               std::to_string(kMaxMissionRaces) + " fit");
        }
        ++selection.Missions;
        selection.Races += mission.RaceCount;
    }
    return selection;
}

void FillMissionRow(TDsTable& missions, std::int32_t r, const TMission& mission) {
    const TRowPayloads row(missions, r);
    row.Integer(kMissionIdColumn, r - 1);
    row.Integer(kMissionEventColumn, mission.EventCode);
    row.Integer(kMissionScoreToOpenColumn, mission.ScoreToOpen);
    for (const std::int32_t c : kMissionZeroColumns) {
        row.Integer(c, 0);
    }
    row.Integer(kMissionRaceCountColumn, mission.RaceCount);
    row.Text(kMissionNameColumn, mission.Name);
    row.Integer(kMissionResultTypeColumn, mission.ResultType);
    std::int32_t c = kMissionFirstTextColumn;
    for (const std::string* text :
         {&mission.Text1, &mission.Text2, &mission.Text3, &mission.Text4}) {
        row.Text(c++, *text);
    }
    row.Integer(kMissionActiveColumn, 1);
    row.Integer(kMissionClassColumn, mission.MissionClass);
    row.Integer(kMissionAwardCashColumn, mission.AwardCash);
    row.Integer(kMissionValue18Column, mission.Value18);
}

// Numbers of a race into consecutive columns from `first` on.
void StoreNumbers(const TRowPayloads& row, std::int32_t first,
                  std::span<const std::uint16_t> numbers) {
    for (const std::uint16_t number : numbers) {
        row.Integer(first++, number);
    }
}

void FillRaceRow(TDsTable& races, std::int32_t r, std::int32_t missionId, std::int32_t t,
                 const TMissionRace& race) {
    const TRowPayloads row(races, r);
    row.Integer(kRaceIdColumn, r - 1);
    row.Text(kRaceText1Column, race.Text1);
    row.Integer(kRaceFirstNumberColumn, race.NumbersA[0]);
    for (const std::int32_t c : kRaceZeroColumns) {
        row.Integer(c, 0);
    }
    StoreNumbers(row, kRaceNumbersAColumn, std::span(race.NumbersA).subspan(1));
    row.Text(kRaceText2Column, race.Text2);
    StoreNumbers(row, kRaceNumbersBColumn, race.NumbersB);
    row.Integer(kRaceMissionColumn, missionId);
    row.Integer(kRaceNumberColumn, t);
    StoreNumbers(row, kRaceNumbersCColumn, race.NumbersC);
    row.Text(kRaceText3Column, race.Text3);
    row.Text(kRaceText4Column, race.Text4);
    row.Integer(kRaceLastNumberColumn, race.LastNumber);
}

void MergeMissionRows(const TState& state, const TSelection& selection, TDsTable& missions) {
    SetRowCount(missions, kStockMissionRows + selection.Missions);
    std::int32_t r = kStockMissionRows;
    for (std::int32_t m = 1; m <= state.MissionCount; ++m) {
        const TMission& mission = state.Missions[m];
        if (mission.Selected) {
            ++r;
            CopyKindsFromRowBefore(missions, r);
            FillMissionRow(missions, r, mission);
        }
    }
}

// The game takes the kind of these columns from their first row; every row in use, the
// game's own and those of an earlier merge, is given it. A payload stays as it was.
void AlignTextKindsWithFirstRow(TDsTable& races) {
    for (const std::int32_t c : {kRaceText3Column, kRaceText4Column}) {
        TDsColumn& column = races.Columns[c];
        const std::uint8_t kind = column.Values.View(1).Kind;
        for (std::int32_t r = 1; r <= column.ValueCount; ++r) {
            TakeKind(column.Values, r, kind);
        }
    }
}

void MergeRaceRows(const TState& state, const TSelection& selection, TDsTable& races) {
    AlignTextKindsWithFirstRow(races);
    SetRowCount(races, kStockRaceRows + selection.Races);
    std::int32_t r = kStockRaceRows;
    std::int32_t n = 0;
    for (std::int32_t m = 1; m <= state.MissionCount; ++m) {
        const TMission& mission = state.Missions[m];
        if (!mission.Selected) {
            continue;
        }
        ++n;
        const std::int32_t missionId = IdOfRow(kStockMissions.AddonRow(n));
        for (std::int32_t t = 1; t <= mission.RaceCount; ++t) {
            ++r;
            CopyKindsFromRowBefore(races, r);
            FillRaceRow(races, r, missionId, t, mission.Races[t]);
        }
    }
}

}  // namespace

void MergeMissions(const TState& state, TDsDatabase& database) {
    const TSelection selection = CountSelection(state);
    CheckMergeFits(database, kMissions, selection.Missions,
                   std::to_string(selection.Missions) + " missions are selected");
    CheckMergeFits(
        database, kRaces, selection.Races,
        "the selected missions have " + std::to_string(selection.Races) + " races in all");
    MergeMissionRows(state, selection, database.Tables[kMissionTable]);
    MergeRaceRows(state, selection, database.Tables[kRaceTable]);
}

}  // namespace zr9
