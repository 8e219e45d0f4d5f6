#include "merge/SceneryMerge.h"

#include <string>

#include "common/Error.h"
#include "common/ZeroPadNumber.h"
#include "ds/DatabaseLayout.h"
#include "merge/AddonRows.h"
#include "merge/MergeFit.h"

namespace zr9 {

namespace {

constexpr TMergedTable kTracks{.Table = kTrackTable,
                               .Name = "track table",
                               .RowsName = "tracks",
                               .StockRows = kStockTrackRows,
                               .LastFilledColumn = kTrackSecondIdColumn,
                               .StockOnlyColumns = kTrackStockOnlyColumns};
constexpr TMergedTable kSceneries{.Table = kSceneryTable,
                                  .Name = "scenery table",
                                  .RowsName = "sceneries",
                                  .StockRows = kStockSceneryRows,
                                  .LastFilledColumn = kSceneryLastFilledColumn,
                                  .StockOnlyColumns = {}};

// Text columns of an add-on track that the game fills in for its own tracks only.
constexpr char kPlaceholder[] = "<<< LEER >>>";

struct TSelection {
    std::int32_t Sceneries = 0;
    std::int32_t Tracks = 0;
};

TSelection CountSelection(const TState& state) {
    TSelection selection;
    for (std::int32_t s = 1; s <= state.SceneryCount; ++s) {
        const TScenery& scenery = state.Sceneries[s];
        if (!scenery.Selected) {
            continue;
        }
        if (scenery.TrackCount < 0 || scenery.TrackCount > kMaxSceneryTracks) {
            throw RangeCheckError().WithDetail(
                "the scenery \"" + scenery.Folder + "\" has " + std::to_string(scenery.TrackCount) +
                " tracks; at most " + std::to_string(kMaxSceneryTracks) + " fit");
        }
        ++selection.Sceneries;
        selection.Tracks += scenery.TrackCount;
    }
    return selection;
}

// The menu script's objects for a scenery carry its number in the catalogue, selected or not,
// as the script patcher names them: two digits, "**" from 100 on.
std::string ObjectNumber(std::int32_t number) {
    return ZeroPadNumber(number, 2);
}

void FillTrackRow(TDsTable& tracks, std::int32_t r, std::int32_t s, std::int32_t t,
                  std::int32_t sceneryId, const TSceneryTrack& track) {
    const TRowPayloads row(tracks, r);
    row.Integer(kTrackIdColumn, r - 1);
    row.Integer(kTrackSceneryColumn, sceneryId);
    row.Integer(kTrackNumberColumn, track.TrackID);
    row.Text(kTrackNameColumn, track.Name);
    row.Integer(kTrackCheckpointColumn, track.Checkpoint);
    for (const std::int32_t c : kTrackZeroColumns) {
        row.Integer(c, 0);
    }
    row.Text(kTrackEmptyTextColumn, "");
    row.Integer(kTrackLengthColumn, track.Length);
    row.Integer(kTrackDirectionColumn, track.Direction);
    row.Integer(kTrackWaypointColumn, track.Waypoint);
    row.Text(kTrackObjectColumn, "_bqTrk" + ObjectNumber(s) + ObjectNumber(t));
    row.Integer(kTrackTypeColumn, track.TrackType);
    for (std::int32_t c = kTrackFirstPlaceholderColumn; c <= kTrackLastPlaceholderColumn; ++c) {
        row.Text(c, kPlaceholder);
    }
    row.Integer(kTrackSectionsColumn, track.Sections);
    row.Integer(kTrackSecondIdColumn, r - 1);
}

void FillSceneryRow(TDsTable& sceneries, std::int32_t r, std::int32_t s, const TScenery& scenery,
                    std::int32_t freeRideRow) {
    const TRowPayloads row(sceneries, r);
    row.Integer(kSceneryIdColumn, r - 1);
    row.Text(kSceneryEngineColumn, scenery.EngineName);
    row.Text(kSceneryBackgroundColumn, "_bqScnBG" + ObjectNumber(s));
    row.Integer(kSceneryZeroColumn, 0);
    row.Text(kSceneryNameColumn, scenery.Name);
    row.Text(kSceneryFlagColumn, "_bqScnFL" + ObjectNumber(s));
    row.Integer(kSceneryFreeRideColumn, freeRideRow);
}

void MergeTracks(const TState& state, const TSelection& selection, TDsTable& tracks) {
    SetRowCount(tracks, kStockTrackRows + selection.Tracks, kTrackStockOnlyColumns);
    std::int32_t r = kStockTrackRows;
    std::int32_t n = 0;
    for (std::int32_t s = 1; s <= state.SceneryCount; ++s) {
        const TScenery& scenery = state.Sceneries[s];
        if (!scenery.Selected) {
            continue;
        }
        ++n;
        const std::int32_t sceneryId = IdOfRow(kStockSceneries.AddonRow(n));
        for (std::int32_t t = 1; t <= scenery.TrackCount; ++t) {
            ++r;
            CopyKindsFromRowBefore(tracks, r, kTrackStockOnlyColumns);
            FillTrackRow(tracks, r, s, t, sceneryId, scenery.Tracks[t]);
        }
    }
}

void MergeSceneryRows(const TState& state, const TSelection& selection, TDsTable& sceneries) {
    const std::int32_t count = kStockSceneryRows + selection.Sceneries;
    SetRowCount(sceneries, count);
    std::int32_t r = kStockSceneryRows;
    std::int32_t firstTrackRow = kStockTrackRows;  // the row before the scenery's first track
    for (std::int32_t s = 1; s <= state.SceneryCount; ++s) {
        const TScenery& scenery = state.Sceneries[s];
        if (scenery.Selected) {
            ++r;
            CopyKindsFromRowBefore(sceneries, r, kSceneryRepeatedColumns);
            // The id of the row that holds the free-ride track.
            FillSceneryRow(sceneries, r, s, scenery, firstTrackRow + scenery.FreeRideTrack - 1);
            firstTrackRow += scenery.TrackCount;
        }
    }
    for (const std::int32_t c : kSceneryRepeatedColumns) {
        TDsValueList& values = sceneries.Columns[c].Values;
        for (std::int32_t row = kStockSceneryRows + 1; row <= count; ++row) {
            if (values.View(row).Kind == kKindNone) {
                values.Set(row, values[row - 1]);
            }
        }
    }
}

}  // namespace

void MergeSceneries(const TState& state, TDsDatabase& database) {
    const TSelection selection = CountSelection(state);
    CheckMergeFits(
        database, kTracks, selection.Tracks,
        "the selected sceneries have " + std::to_string(selection.Tracks) + " tracks in all");
    CheckMergeFits(database, kSceneries, selection.Sceneries,
                   std::to_string(selection.Sceneries) + " sceneries are selected");
    MergeTracks(state, selection, database.Tables[kTrackTable]);
    MergeSceneryRows(state, selection, database.Tables[kSceneryTable]);
}

}  // namespace zr9
