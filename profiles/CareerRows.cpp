#include "profiles/CareerRows.h"

#include <array>
#include <string>
#include <utility>

#include "profiles/AddonRowCarry.h"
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

// The rows one add-on takes in a table: its own rows carried over, or `Count` new ones.
struct TRowRun {
    std::int32_t Count = 0;
    const std::vector<TCareerRow>* Carried = nullptr;
};

// Every column of the table gets its kept rows, then the runs one after another: a carried
// run its rows, a new run `Count` rows alike, newValueOf(c) in column c.
template <typename NewValueOf>
void AddRows(std::vector<TCareerColumns::TColumn>& columns, const TCareer& career,
             const TCareerTableLayout& layout, const std::vector<TRowRun>& runs,
             NewValueOf newValueOf) {
    std::int32_t added = 0;
    for (const TRowRun& run : runs) {
        added += run.Count;
    }
    for (std::int32_t c = 1; c <= layout.Columns; ++c) {
        const TDsColumn& column = career.Tables[layout.Table].Columns[c];
        TCareerColumns::TColumn& rows = columns.emplace_back(TCareerColumns::TColumn{
            layout.Table, c, layout.KeptRows + added, column.Values.FirstRows(layout.KeptRows)});
        rows.Values.Resize(rows.ValueCount);
        std::int64_t r = layout.KeptRows;
        for (const TRowRun& run : runs) {
            if (run.Carried != nullptr) {
                for (const TCareerRow& row : *run.Carried) {
                    rows.Values.Set(++r, row[static_cast<std::size_t>(c - 1)]);
                }
            } else {
                rows.Values.Fill(r + 1, r + run.Count, newValueOf(c));
                r += run.Count;
            }
        }
    }
}

// The rows known of an add-on, when they are as many as it has now.
const TAddonRows* Carried(const std::map<TAddonKey, TAddonRows>& known, const TAddonKey& key,
                          std::int32_t count) {
    const auto found = known.find(key);
    return found != known.end() && found->second.Count == count ? &found->second : nullptr;
}

}  // namespace

void TCareerColumns::SwapWith(TCareer& career) noexcept {
    for (TColumn& column : columns_) {
        TDsColumn& held = career.Tables[column.Table].Columns[column.Column];
        std::swap(held.ValueCount, column.ValueCount);
        std::swap(held.Values, column.Values);
    }
}

TCareerColumns UpdatedColumns(const TCareer& career, const TState& state, bool buyAllCarsTracks,
                              const std::map<TAddonKey, TAddonRows>& known) {
    std::vector<TRowRun> tracks;
    std::vector<TRowRun> missions;
    std::vector<TRowRun> races;
    // A scenery's row names the track row of its first track.
    std::vector<std::int32_t> firstTrackRows;
    std::int32_t trackRows = kCareerTracks.KeptRows;
    for (const THeldAddon& addon : SelectedAddons(state)) {
        const TAddonRows* carried = Carried(known, addon.Key, addon.Count);
        if (addon.Key.Kind == TAddonKey::TKind::Scenery) {
            firstTrackRows.push_back(trackRows + 1);
            trackRows += addon.Count;
            tracks.push_back({addon.Count, carried ? &carried->Tracks : nullptr});
        } else {
            missions.push_back({1, carried ? &carried->Mission : nullptr});
            races.push_back({addon.Count, carried ? &carried->Races : nullptr});
        }
    }

    std::vector<TCareerColumns::TColumn> columns;
    const std::array<TDsValue, kCareerTracks.Columns> newTrack = NewTrackRow();
    AddRows(columns, career, kCareerTracks, tracks,
            [&newTrack](std::int32_t c) { return newTrack[static_cast<std::size_t>(c - 1)]; });
    if (buyAllCarsTracks) {
        BuyAll(columns[kCareerBoughtColumn - 1].Values, trackRows);
    }
    const auto sceneries = static_cast<std::int32_t>(firstTrackRows.size());
    AddRows(columns, career, kCareerSceneries, {{sceneries, nullptr}},
            [](std::int32_t) { return IntegerValue(0); });
    TCareerColumns::TColumn& sceneryRows = columns.back();
    for (std::int32_t n = 0; n < sceneries; ++n) {
        sceneryRows.Values.Set(kCareerSceneries.KeptRows + n + 1,
                               IntegerValue(firstTrackRows[static_cast<std::size_t>(n)]));
    }
    AddRows(columns, career, kCareerMissions, missions,
            [](std::int32_t c) { return IntegerValue(c == 1 ? 1 : 0); });
    AddRows(columns, career, kCareerRaces, races, [](std::int32_t) { return IntegerValue(0); });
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
