#include "merge/MissionMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ds/BlockFile.h"
#include "tests/merge/MergeFixture.h"
#include "tools/gamegen/AddonMakers.h"

namespace zr9 {
namespace {

constexpr std::int32_t kMissions = 19;
constexpr std::int32_t kRaces = 49;

// Missions 1 to `raceCounts.size()` of the catalogue, with made-up content; none selected.
void AddMissions(TState& state, const std::vector<std::int32_t>& raceCounts) {
    gamegen::TRandom random(11);
    for (const std::int32_t races : raceCounts) {
        ++state.MissionCount;
        gamegen::TAddonMission mission = gamegen::MakeMission(random, state.MissionCount, races, 3);
        mission.FileName = "m" + std::to_string(state.MissionCount) + ".MIS";
        state.Missions[state.MissionCount] = test::ReadBack(mission, 3);
    }
}

void Select(TState& state, const std::vector<std::int32_t>& missions, bool selected = true) {
    for (const std::int32_t m : missions) {
        state.Missions[m].Selected = selected ? -1 : 0;
    }
}

std::vector<TDsValue> Column(const TDsDatabase& db, std::int32_t t, std::int32_t c,
                             std::int32_t first, std::int32_t last) {
    std::vector<TDsValue> values;
    for (std::int32_t r = first; r <= last; ++r) {
        values.push_back(ValueAt(db, t, c, r));
    }
    return values;
}

TEST(MergeMissions, FillsTheRowsOfTheSelectedMissionsAndTheirRaces) {
    TState state = test::StockState();
    const TDsDatabase stock = state.Database;
    AddMissions(state, {3, 2});
    Select(state, {1, 2});
    MergeMissions(state, state.Database);
    const TDsDatabase& db = state.Database;

    for (std::int32_t c = 1; c <= db.Tables[kMissions].ColumnCount; ++c) {
        EXPECT_EQ(db.Tables[kMissions].Columns[c].ValueCount, 76) << "column " << c;
    }
    for (std::int32_t c = 1; c <= db.Tables[kRaces].ColumnCount; ++c) {
        EXPECT_EQ(db.Tables[kRaces].Columns[c].ValueCount, 133) << "column " << c;
    }
    EXPECT_EQ(Column(db, kMissions, 1, 75, 76), (std::vector{IntegerValue(74), IntegerValue(75)}));
    EXPECT_EQ(Column(db, kRaces, 1, 129, 133),
              (std::vector{IntegerValue(128), IntegerValue(129), IntegerValue(130),
                           IntegerValue(131), IntegerValue(132)}));
    EXPECT_EQ(Column(db, kRaces, 31, 129, 133),
              (std::vector{IntegerValue(74), IntegerValue(74), IntegerValue(74), IntegerValue(75),
                           IntegerValue(75)}));
    EXPECT_EQ(Column(db, kRaces, 32, 129, 133),
              (std::vector{IntegerValue(1), IntegerValue(2), IntegerValue(3), IntegerValue(1),
                           IntegerValue(2)}));

    const TMission& mission = state.Missions[2];
    const std::vector<TDsValue> missionRow{
        IntegerValue(75),
        IntegerValue(mission.EventCode),
        IntegerValue(mission.ScoreToOpen),
        IntegerValue(0),
        IntegerValue(0),
        IntegerValue(2),
        TextValue(mission.Name),
        IntegerValue(mission.ResultType),
        IntegerValue(0),
        TextValue(mission.Text1),
        TextValue(mission.Text2),
        TextValue(mission.Text3),
        TextValue(mission.Text4),
        IntegerValue(1),
        IntegerValue(mission.MissionClass),
        IntegerValue(0),
        IntegerValue(mission.AwardCash),
        IntegerValue(mission.Value18),
        {kKindFloat, 0, 0.0f, ""},  // the kind of the row before, nothing stored
    };
    for (std::int32_t c = 1; c <= 19; ++c) {
        EXPECT_EQ(ValueAt(db, kMissions, c, 76), missionRow[static_cast<std::size_t>(c - 1)])
            << "column " << c;
    }

    const TMissionRace& race = mission.Races[2];
    std::vector<TDsValue> raceRow{
        IntegerValue(132), TextValue(race.Text1), IntegerValue(race.NumbersA[0]),
        IntegerValue(0),   IntegerValue(0),       IntegerValue(0)};
    for (std::size_t i = 1; i < 12; ++i) {
        raceRow.push_back(IntegerValue(race.NumbersA[i]));
    }
    raceRow.push_back(TextValue(race.Text2));
    raceRow.push_back(IntegerValue(0));
    for (const std::uint16_t n : race.NumbersB) {
        raceRow.push_back(IntegerValue(n));
    }
    raceRow.push_back(IntegerValue(75));
    raceRow.push_back(IntegerValue(2));
    for (const std::uint16_t n : race.NumbersC) {
        raceRow.push_back(IntegerValue(n));
    }
    raceRow.push_back(TextValue(race.Text3));
    raceRow.push_back(TextValue(race.Text4));
    raceRow.push_back(IntegerValue(race.LastNumber));
    for (const std::int32_t c : {45, 46}) {  // the kinds of the row before, nothing stored
        raceRow.push_back({ValueAt(stock, kRaces, c, 128).Kind, 0, 0.0f, ""});
    }
    for (std::int32_t c = 1; c <= 46; ++c) {
        EXPECT_EQ(ValueAt(db, kRaces, c, 133), raceRow[static_cast<std::size_t>(c - 1)])
            << "column " << c;
    }
    EXPECT_NO_THROW(WriteBlockFile(db, "zr9.ds"));
}

TEST(MergeMissions, UnselectedMissionsAndMissionsWithoutRacesLeaveNoGaps) {
    TState state = test::StockState();
    AddMissions(state, {0, 4, 2});
    Select(state, {1, 3});
    MergeMissions(state, state.Database);
    const TDsDatabase& db = state.Database;
    EXPECT_EQ(db.Tables[kMissions].Columns[1].ValueCount, 76);
    EXPECT_EQ(Column(db, kMissions, 6, 75, 76), (std::vector{IntegerValue(0), IntegerValue(2)}));
    EXPECT_EQ(db.Tables[kRaces].Columns[1].ValueCount, 130);
    EXPECT_EQ(Column(db, kRaces, 31, 129, 130), (std::vector{IntegerValue(75), IntegerValue(75)}));
    EXPECT_EQ(Column(db, kRaces, 2, 129, 130),
              (std::vector{TextValue(state.Missions[3].Races[1].Text1),
                           TextValue(state.Missions[3].Races[2].Text1)}));
}

TEST(MergeMissions, GivesTheLastTwoTextColumnsOfTheRacesTheKindOfTheirFirstRow) {
    struct Case {
        const char* name;
        std::int32_t earlierRaces;  // add-on races of an earlier save that the file held
        std::vector<std::int32_t> selection;
    };
    for (const Case& c : {Case{"a mission of 2 races, after the game's own file", 0, {1}},
                          Case{"no mission, after a save of 3 races", 3, {}}}) {
        SCOPED_TRACE(c.name);
        TState state = test::StockState();
        AddMissions(state, {2, 3});
        if (c.earlierRaces > 0) {
            Select(state, {2});
            MergeMissions(state, state.Database);
            state.Database = test::Reloaded(state.Database);
            Select(state, {2}, false);
        }
        // Column 42 begins with a number, column 43 holds texts throughout. Row 128 of column 2,
        // where the merge stores a text, holds a number: the new rows are numbers too.
        SetValueAt(state.Database, kRaces, 42, 1, IntegerValue(5));
        SetValueAt(state.Database, kRaces, 2, 128, IntegerValue(6));
        Select(state, c.selection);
        MergeMissions(state, state.Database);
        const TDsDatabase loaded = test::Reloaded(state.Database);

        const std::int32_t count = 128 + (c.selection.empty() ? 0 : 2);
        ASSERT_EQ(loaded.Tables[kRaces].Columns[42].ValueCount, count);
        EXPECT_EQ(ValueAt(loaded, kRaces, 42, 1), IntegerValue(5));
        for (std::int32_t r = 2; r <= count; ++r) {
            EXPECT_EQ(ValueAt(loaded, kRaces, 42, r), IntegerValue(0)) << "row " << r;
        }
        for (std::int32_t r = 1; r <= 128 + c.earlierRaces; ++r) {
            EXPECT_EQ(state.Database.Tables[kRaces].Columns[43].Values[r].Kind, kKindString)
                << "row " << r;
            EXPECT_EQ(state.Database.Tables[kRaces].Columns[42].Values[r].Kind, kKindInteger)
                << "row " << r;
        }
        for (std::int32_t r = 129; r <= count; ++r) {
            EXPECT_EQ(ValueAt(loaded, kRaces, 43, r),
                      TextValue(state.Missions[1].Races[r - 128].Text4));
            EXPECT_EQ(ValueAt(loaded, kRaces, 2, r), IntegerValue(0)) << "row " << r;
        }
    }
}

TEST(MergeMissions, RebuildsTheAddOnRowsOnEveryMerge) {
    TState state = test::StockState();
    AddMissions(state, {3, 0, 2, 5});
    test::ExpectRebuiltOnEveryMerge(state.Database,
                                    [&state](const std::vector<std::int32_t>& selection) {
                                        Select(state, {1, 2, 3, 4}, false);
                                        Select(state, selection);
                                        MergeMissions(state, state.Database);
                                        return WriteBlockFile(state.Database, "zr9.ds");
                                    },
                                    {kMissions, kRaces});
}

TEST(MergeMissions, TakesAsManyRacesAsTheRoomHolds) {
    TState state = test::StockState();
    std::vector<std::int32_t> raceCounts(64, 32);
    raceCounts.back() = 31;  // 2047 races
    AddMissions(state, raceCounts);
    for (std::int32_t m = 1; m <= 64; ++m) {
        Select(state, {m});
    }
    MergeMissions(state, state.Database);
    EXPECT_EQ(state.Database.Tables[kRaces].Columns[1].ValueCount, 128 + 2047);
    EXPECT_EQ(ValueAt(state.Database, kRaces, 31, 128 + 2047), IntegerValue(74 + 63));
    EXPECT_NO_THROW(WriteBlockFile(state.Database, "zr9.ds"));
}

TEST(MergeMissions, RefusesASelectionThatDoesNotFitAndChangesNothing) {
    const std::vector<test::TRefusal> refusals{
        {"one race more than the room holds",
         [](TState& state) {
             AddMissions(state, std::vector<std::int32_t>(64, 32));
             Select(state, {1}, false);
             for (std::int32_t m = 2; m <= 65; ++m) {
                 Select(state, {m});
             }
         },
         "the selected missions have 2048 races in all; the race table (table 49) has room "
         "for 2047 add-on races",
         kDatabaseFile},
        {"no race table",
         [](TState& state) {
             state.Database.TableCount = 48;
             state.Database.Header[8] = 48;
         },
         "the database has 48 tables; the race table is table 49", kDatabaseFile},
        {"a mission table too narrow",
         [](TState& state) { state.Database.Tables[kMissions].ColumnCount = 17; },
         "the mission table (table 19) has 17 columns; its add-on rows need 18", kDatabaseFile},
        {"a race table too narrow",
         [](TState& state) { state.Database.Tables[kRaces].ColumnCount = 43; },
         "the race table (table 49) has 43 columns; its add-on rows need 44", kDatabaseFile},
        {"a race column short of the game's races",
         [](TState& state) { state.Database.Tables[kRaces].Columns[42].ValueCount = 100; },
         "column 42 of the race table (table 49) holds 100 rows; the game's own races take 128",
         kDatabaseFile},
        {"a mission record of more races than a mission holds",
         [](TState& state) { state.Missions[1].RaceCount = 33; },
         "the mission \"m1.MIS\" has 33 races; at most 32 fit", ""},
    };
    test::ExpectRefusals(
        [] {
            TState state = test::StockState();
            AddMissions(state, {3});
            Select(state, {1});
            return state;
        },
        [](TState& state) { MergeMissions(state, state.Database); }, refusals);
}

}  // namespace
}  // namespace zr9
