#include "merge/SceneryMerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ds/BlockFile.h"
#include "tests/merge/MergeFixture.h"
#include "tools/gamegen/AddonMakers.h"

namespace zr9 {
namespace {

constexpr std::int32_t kTracks = 14;
constexpr std::int32_t kSceneries = 16;

// Sceneries 1 to `trackCounts.size()` of the catalogue, with made-up content; none selected.
void AddSceneries(TState& state, const std::vector<std::int32_t>& trackCounts) {
    gamegen::TRandom random(7);
    for (const std::int32_t tracks : trackCounts) {
        ++state.SceneryCount;
        state.Sceneries[state.SceneryCount] =
            test::ReadBack(gamegen::MakeScenery(random, state.SceneryCount, tracks));
    }
}

void Select(TState& state, const std::vector<std::int32_t>& sceneries, bool selected = true) {
    for (const std::int32_t s : sceneries) {
        state.Sceneries[s].Selected = selected ? -1 : 0;
    }
}

TEST(MergeSceneries, FillsTheRowsOfASelectedSceneryAndItsTracks) {
    TState state = test::StockState();
    const TDsDatabase stock = state.Database;
    AddSceneries(state, {3});
    state.Sceneries[1].FreeRideTrack = 2;
    Select(state, {1});
    MergeSceneries(state, state.Database);
    const TScenery& scenery = state.Sceneries[1];
    const TDsDatabase& db = state.Database;
    EXPECT_EQ(ValueAt(db, kSceneries, 8, 8), IntegerValue(185));  // the free-ride track's id
    for (std::int32_t c = 1; c <= db.Tables[kTracks].ColumnCount; ++c) {
        const bool stockOnly = c == 14 || c == 15;
        EXPECT_EQ(db.Tables[kTracks].Columns[c].ValueCount,
                  stockOnly ? stock.Tables[kTracks].Columns[c].ValueCount : 187)
            << "column " << c;
    }
    for (std::int32_t t = 1; t <= 3; ++t) {
        const std::int32_t r = 184 + t;
        const TSceneryTrack& track = scenery.Tracks[t];
        struct Cell {
            std::int32_t column;
            TDsValue value;
        };
        std::vector<Cell> cells{
            {1, IntegerValue(r - 1)},
            {2, IntegerValue(7)},
            {3, IntegerValue(track.TrackID)},
            {4, TextValue(track.Name)},
            {5, IntegerValue(track.Checkpoint)},
            {6, IntegerValue(0)},
            {7, TextValue("")},
            {8, IntegerValue(0)},
            {9, IntegerValue(track.Length)},
            {10, IntegerValue(track.Direction)},
            {11, IntegerValue(0)},
            {12, IntegerValue(track.Waypoint)},
            {13, TextValue("_bqTrk010" + std::to_string(t))},
            {14, {}},  // no add-on rows
            {15, {}},
            {16, IntegerValue(track.TrackType)},
            {17, IntegerValue(0)},
            {24, IntegerValue(0)},
            {25, IntegerValue(track.Sections)},
            {26, IntegerValue(r - 1)},
            {27, {kKindFloat, 0, 0.0f, ""}},  // the kind of the row before, nothing stored
            {28, IntegerValue(0)},
        };
        for (std::int32_t c = 18; c <= 23; ++c) {
            cells.push_back({c, TextValue("<<< LEER >>>")});
        }
        for (const Cell& cell : cells) {
            EXPECT_EQ(ValueAt(db, kTracks, cell.column, r), cell.value)
                << "row " << r << ", column " << cell.column;
        }
    }

    for (std::int32_t c = 1; c <= db.Tables[kSceneries].ColumnCount; ++c) {
        EXPECT_EQ(db.Tables[kSceneries].Columns[c].ValueCount, 8) << "column " << c;
    }
    const std::vector<TDsValue> sceneryRow{
        IntegerValue(7),
        TextValue(scenery.EngineName),
        TextValue("_bqScnBG01"),
        IntegerValue(0),
        TextValue(scenery.Name),
        ValueAt(stock, kSceneries, 6, 7),  // repeats the row before, whole
        TextValue("_bqScnFL01"),
        IntegerValue(185),
        ValueAt(stock, kSceneries, 9, 7),
        IntegerValue(0),
    };
    for (std::int32_t c = 1; c <= 10; ++c) {
        EXPECT_EQ(ValueAt(db, kSceneries, c, 8), sceneryRow[static_cast<std::size_t>(c - 1)])
            << "column " << c;
    }
    EXPECT_NO_THROW(WriteBlockFile(db, "zr9.ds"));
}

TEST(MergeSceneries, NamesObjectsByCatalogueNumberAndLeavesNoGaps) {
    TState state = test::StockState();
    // Scenery 2, not selected, lies between two selected ones; scenery 3 has no tracks; scenery
    // 100 has a number of three digits.
    std::vector<std::int32_t> trackCounts(100, 1);
    trackCounts[0] = 2;
    trackCounts[1] = 5;
    trackCounts[2] = 0;
    AddSceneries(state, trackCounts);
    for (const std::int32_t s : {1, 3, 100}) {
        state.Sceneries[s].FreeRideTrack = 1;
    }
    Select(state, {1, 3, 100});
    MergeSceneries(state, state.Database);
    const TDsDatabase& db = state.Database;

    struct TrackRow {
        std::int32_t row;
        std::int32_t sceneryId;
        const char* object;
    };
    for (const TrackRow& expected : {TrackRow{185, 7, "_bqTrk0101"}, TrackRow{186, 7, "_bqTrk0102"},
                                     TrackRow{187, 9, "_bqTrk**01"}}) {
        EXPECT_EQ(ValueAt(db, kTracks, 2, expected.row), IntegerValue(expected.sceneryId))
            << expected.row;
        EXPECT_EQ(ValueAt(db, kTracks, 13, expected.row), TextValue(expected.object))
            << expected.row;
    }
    EXPECT_EQ(db.Tables[kTracks].Columns[1].ValueCount, 187);

    struct SceneryRow {
        std::int32_t scenery;
        std::int32_t row;
        const char* background;
        const char* flag;
        std::int32_t freeRideRow;  // scenery 3 has no track: the id its first track would get
    };
    for (const SceneryRow& expected : {SceneryRow{1, 8, "_bqScnBG01", "_bqScnFL01", 184},
                                       SceneryRow{3, 9, "_bqScnBG03", "_bqScnFL03", 186},
                                       SceneryRow{100, 10, "_bqScnBG**", "_bqScnFL**", 186}}) {
        EXPECT_EQ(ValueAt(db, kSceneries, 1, expected.row), IntegerValue(expected.row - 1));
        EXPECT_EQ(ValueAt(db, kSceneries, 3, expected.row), TextValue(expected.background));
        EXPECT_EQ(ValueAt(db, kSceneries, 7, expected.row), TextValue(expected.flag));
        EXPECT_EQ(ValueAt(db, kSceneries, 8, expected.row), IntegerValue(expected.freeRideRow));
    }
    EXPECT_EQ(db.Tables[kSceneries].Columns[1].ValueCount, 10);
}

TEST(MergeSceneries, NewRowsTakeTheKindsOfTheRowBefore) {
    TState state = test::StockState();
    // The last stock track holds a text where the merge stores a number, and the other way
    // round: the add-on rows are written with the kinds of the game's rows.
    SetValueAt(state.Database, kTracks, 5, 184, TextValue("x"));
    SetValueAt(state.Database, kTracks, 4, 184, IntegerValue(9));
    AddSceneries(state, {2});
    Select(state, {1});
    MergeSceneries(state, state.Database);
    const TDsDatabase loaded = test::Reloaded(state.Database);
    for (const std::int32_t r : {185, 186}) {
        EXPECT_EQ(ValueAt(loaded, kTracks, 5, r), TextValue("")) << r;
        EXPECT_EQ(ValueAt(loaded, kTracks, 4, r), IntegerValue(0)) << r;
    }
}

TEST(MergeSceneries, AddOnRowsOfTwoColumnsRepeatTheRowBeforeUnlessTheFileHeldThem) {
    struct Case {
        const char* name;
        std::int32_t heldAddOnRows;  // rows of an earlier save that the loaded file held
    };
    for (const Case& c : {Case{"after the game's own file", 0}, Case{"after an earlier save", 1}}) {
        SCOPED_TRACE(c.name);
        TState state = test::StockState();
        AddSceneries(state, {1, 1, 1});
        if (c.heldAddOnRows > 0) {
            Select(state, {1});
            MergeSceneries(state, state.Database);
            SetValueAt(state.Database, kSceneries, 6, 8, IntegerValue(42));
            SetValueAt(state.Database, kSceneries, 9, 8, TextValue("own.tga"));
            state.Database = test::Reloaded(state.Database);
        }
        const TDsDatabase before = state.Database;
        Select(state, {1, 2, 3});
        MergeSceneries(state, state.Database);
        const std::int32_t lastHeld = 7 + c.heldAddOnRows;
        for (const std::int32_t column : {6, 9}) {
            for (std::int32_t r = 8; r <= 10; ++r) {
                EXPECT_EQ(ValueAt(state.Database, kSceneries, column, r),
                          ValueAt(before, kSceneries, column, std::min(r, lastHeld)))
                    << "column " << column << ", row " << r;
            }
        }
    }
}

TEST(MergeSceneries, RebuildsTheAddOnRowsOnEveryMerge) {
    TState state = test::StockState();
    AddSceneries(state, {3, 0, 2, 4});
    test::ExpectRebuiltOnEveryMerge(state.Database,
                                    [&state](const std::vector<std::int32_t>& selection) {
                                        Select(state, {1, 2, 3, 4}, false);
                                        Select(state, selection);
                                        MergeSceneries(state, state.Database);
                                        return WriteBlockFile(state.Database, "zr9.ds");
                                    },
                                    {kTracks, kSceneries});
}

TEST(MergeSceneries, TakesAsManyTracksAsTheRoomHolds) {
    TState state = test::StockState();
    std::vector<std::int32_t> trackCounts(32, 64);
    trackCounts.back() = 63;  // 2047 tracks
    AddSceneries(state, trackCounts);
    for (std::int32_t s = 1; s <= 32; ++s) {
        Select(state, {s});
    }
    MergeSceneries(state, state.Database);
    EXPECT_EQ(state.Database.Tables[kTracks].Columns[1].ValueCount, 184 + 2047);
    EXPECT_EQ(ValueAt(state.Database, kTracks, 1, 184 + 2047), IntegerValue(183 + 2047));
    EXPECT_NO_THROW(WriteBlockFile(state.Database, "zr9.ds"));
}

TEST(MergeSceneries, RefusesASelectionThatDoesNotFitAndChangesNothing) {
    const std::vector<test::TRefusal> refusals{
        {"one track more than the room holds",
         [](TState& state) {
             AddSceneries(state, std::vector<std::int32_t>(32, 64));
             Select(state, {1}, false);
             for (std::int32_t s = 2; s <= 33; ++s) {
                 Select(state, {s});
             }
         },
         "the selected sceneries have 2048 tracks in all; the track table (table 14) has "
         "room for 2047 add-on tracks",
         kDatabaseFile},
        {"one column with less room",
         [](TState& state) { state.Database.Tables[kTracks].Columns[27].Values.Resize(184 + 2); },
         "the selected sceneries have 3 tracks in all; the track table (table 14) has room for 2 "
         "add-on tracks",
         kDatabaseFile},
        {"no scenery table",
         [](TState& state) {
             state.Database.TableCount = 15;
             state.Database.Header[8] = 15;
         },
         "the database has 15 tables; the scenery table is table 16", kDatabaseFile},
        {"a track table too narrow",
         [](TState& state) { state.Database.Tables[kTracks].ColumnCount = 25; },
         "the track table (table 14) has 25 columns; its add-on rows need 26", kDatabaseFile},
        {"a scenery table too narrow",
         [](TState& state) { state.Database.Tables[kSceneries].ColumnCount = 8; },
         "the scenery table (table 16) has 8 columns; its add-on rows need 9", kDatabaseFile},
        {"a track column short of the game's tracks",
         [](TState& state) { state.Database.Tables[kTracks].Columns[3].ValueCount = 100; },
         "column 3 of the track table (table 14) holds 100 rows; the game's own tracks take 184",
         kDatabaseFile},
        {"a scenery record of more tracks than a scenery holds",
         [](TState& state) {
             state.Sceneries[1].Folder = "Alps";
             state.Sceneries[1].TrackCount = 65;
         },
         "the scenery \"Alps\" has 65 tracks; at most 64 fit", ""},
    };
    test::ExpectRefusals(
        [] {
            TState state = test::StockState();
            AddSceneries(state, {3});
            Select(state, {1});
            return state;
        },
        [](TState& state) { MergeSceneries(state, state.Database); }, refusals);
}

}  // namespace
}  // namespace zr9
