#include "profiles/CareerRows.h"

#include <array>
#include <string>
#include <utility>

#include "profiles/CareerLayout.h"

namespace zr9 {

namespace {

// An add-on track the player has not raced on yet: bought, no laps, wins or medal, no
// results.
std::array<TDsValue, kCareerTracks.Columns> NewTrackRow() {
    return {IntegerValue(1),       IntegerValue(0),  IntegerValue(0),  IntegerValue(0),
            TextValue("--:--.--"), TextValue("---"), TextValue("---"), TextValue("--"),
            TextValue("--"),       TextValue("----")};
}

// Every integer bought flag among the first `rows` rows reads 1.
void BuyAll(TDsValueList& bought, std::int32_t rows) {
    for (std::int64_t r = 1; r <= rows; ++r) {
        const TDsValueView flag = bought.View(r);
        if (flag.Kind == kKindInteger && flag.IntValue != 1) {
            bought.Set(r, IntegerValue(1));
        }
    }
}

// Column c of a table that the update sets: its kept rows, with room for `added` more
// behind them.
TCareerColumns::TColumn KeptRows(const TCareer& career, const TCareerTableLayout& layout,
                                 std::int32_t c, std::int32_t added) {
    const TDsColumn& column = career.Tables[layout.Table].Columns[c];
    const std::int32_t rows = layout.KeptRows + added;
    TCareerColumns::TColumn kept{layout.Table, c, rows, column.Values.FirstRows(layout.KeptRows)};
    kept.Values.Resize(rows);
    return kept;
}

// Every column of the table gets `added` rows alike, valueOf(c) in column c.
template <typename ValueOf>
void AddAlikeRows(std::vector<TCareerColumns::TColumn>& columns, const TCareer& career,
                  const TCareerTableLayout& layout, std::int32_t added, ValueOf valueOf) {
    for (std::int32_t c = 1; c <= layout.Columns; ++c) {
        TCareerColumns::TColumn& column = columns.emplace_back(KeptRows(career, layout, c, added));
        column.Values.Fill(layout.KeptRows + 1, column.ValueCount, valueOf(c));
    }
}

}  // namespace

void TCareerColumns::SwapWith(TCareer& career) noexcept {
    for (TColumn& column : columns_) {
        TDsColumn& held = career.Tables[column.Table].Columns[column.Column];
        std::swap(held.ValueCount, column.ValueCount);
        std::swap(held.Values, column.Values);
    }
}

TCareerColumns UpdatedColumns(const TCareer& career, const TState& state, bool buyAllCarsTracks) {
    // A scenery's row names the track row of its first track.
    std::vector<std::int32_t> firstTrackRows;
    std::int32_t tracks = 0;
    for (std::int64_t s = 1; s <= state.SceneryCount; ++s) {
        if (state.Sceneries[s].Selected != 0) {
            firstTrackRows.push_back(kCareerTracks.KeptRows + tracks + 1);
            tracks += state.Sceneries[s].TrackCount;
        }
    }
    std::int32_t missions = 0;
    std::int32_t races = 0;
    for (std::int64_t m = 1; m <= state.MissionCount; ++m) {
        if (state.Missions[m].Selected != 0) {
            ++missions;
            races += state.Missions[m].RaceCount;
        }
    }

    std::vector<TCareerColumns::TColumn> columns;
    const std::array<TDsValue, kCareerTracks.Columns> newTrack = NewTrackRow();
    AddAlikeRows(columns, career, kCareerTracks, tracks,
                 [&newTrack](std::int32_t c) { return newTrack[static_cast<std::size_t>(c - 1)]; });
    if (buyAllCarsTracks) {
        // The track columns just added; their new rows are bought already.
        BuyAll(columns[kCareerBoughtColumn - 1].Values, kCareerTracks.KeptRows);
    }
    TCareerColumns::TColumn& sceneries = columns.emplace_back(
        KeptRows(career, kCareerSceneries, 1, static_cast<std::int32_t>(firstTrackRows.size())));
    for (std::size_t n = 0; n < firstTrackRows.size(); ++n) {
        sceneries.Values.Set(kCareerSceneries.KeptRows + static_cast<std::int64_t>(n) + 1,
                             IntegerValue(firstTrackRows[n]));
    }
    AddAlikeRows(columns, career, kCareerMissions, missions,
                 [](std::int32_t c) { return IntegerValue(c == 1 ? 1 : 0); });
    AddAlikeRows(columns, career, kCareerRaces, races,
                 [](std::int32_t) { return IntegerValue(0); });
    if (buyAllCarsTracks) {
        // The car table keeps all of its rows.
        const TDsColumn& cars = career.Tables[kCareerCars.Table].Columns[kCareerBoughtColumn];
        TCareerColumns::TColumn& bought = columns.emplace_back(TCareerColumns::TColumn{
            kCareerCars.Table, kCareerBoughtColumn, cars.ValueCount, cars.Values});
        BuyAll(bought.Values, bought.ValueCount);
    }
    return TCareerColumns(std::move(columns));
}

}  // namespace zr9
