#include "profiles/CareerRows.h"

#include <string>
#include <vector>

#include "profiles/CareerLayout.h"

namespace zr9 {

namespace {

using TRow = std::vector<TDsValue>;

TDsValue Integer(std::int32_t value) {
    return {kKindInteger, value, 0.0f, ""};
}
TDsValue Text(std::string text) {
    return {kKindString, 0, 0.0f, std::move(text)};
}

// An add-on track the player has not raced on yet: bought, no laps, wins or medal, no
// results.
TRow NewTrackRow() {
    return {Integer(1),  Integer(0),  Integer(0), Integer(0), Text("--:--.--"),
            Text("---"), Text("---"), Text("--"), Text("--"), Text("----")};
}

// The table keeps its own rows and gets `added` behind them, in each of its columns.
void SetRows(TCareer& career, const TCareerTableLayout& layout, const std::vector<TRow>& added) {
    TDsTable& table = career.Tables[layout.Table];
    const auto rows = static_cast<std::int32_t>(layout.KeptRows + added.size());
    for (std::int32_t c = 1; c <= layout.Columns; ++c) {
        TDsColumn& column = table.Columns[c];
        column.ValueCount = rows;
        column.Values.Resize(rows);
        for (std::size_t i = 0; i < added.size(); ++i) {
            column.Values.Set(layout.KeptRows + static_cast<std::int64_t>(i) + 1,
                              added[i][static_cast<std::size_t>(c - 1)]);
        }
    }
}

void BuyAll(TCareer& career, const TCareerTableLayout& layout) {
    TDsColumn& bought = career.Tables[layout.Table].Columns[kCareerBoughtColumn];
    for (std::int64_t r = 1; r <= bought.ValueCount; ++r) {
        if (bought.Values.View(r).Kind == kKindInteger) {
            bought.Values.Set(r, {kKindInteger, 1, 0.0f, ""});
        }
    }
}

}  // namespace

TCareer UpdatedCareer(const TCareer& career, const TState& state, bool buyAllCarsTracks) {
    std::vector<TRow> tracks;
    std::vector<TRow> sceneries;
    std::int32_t lastTrackRow = kCareerTracks.KeptRows;
    for (std::int64_t s = 1; s <= state.SceneryCount; ++s) {
        const TScenery& scenery = state.Sceneries[s];
        if (scenery.Selected == 0) {
            continue;
        }
        // A scenery's row names the track row of its first track.
        sceneries.push_back({Integer(lastTrackRow + 1)});
        lastTrackRow += scenery.TrackCount;
        tracks.insert(tracks.end(), static_cast<std::size_t>(scenery.TrackCount), NewTrackRow());
    }
    std::vector<TRow> missions;
    std::vector<TRow> races;
    for (std::int64_t m = 1; m <= state.MissionCount; ++m) {
        const TMission& mission = state.Missions[m];
        if (mission.Selected == 0) {
            continue;
        }
        missions.push_back({Integer(1), Integer(0), Integer(0), Integer(0)});
        races.insert(races.end(), mission.RaceCount,
                     TRow(static_cast<std::size_t>(kCareerRaces.Columns), Integer(0)));
    }

    TCareer updated = career;
    SetRows(updated, kCareerTracks, tracks);
    SetRows(updated, kCareerSceneries, sceneries);
    SetRows(updated, kCareerMissions, missions);
    SetRows(updated, kCareerRaces, races);
    if (buyAllCarsTracks) {
        BuyAll(updated, kCareerTracks);
        BuyAll(updated, kCareerCars);
    }
    return updated;
}

}  // namespace zr9
