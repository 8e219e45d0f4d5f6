#include "state/ListLines.h"

#include <gtest/gtest.h>

#include "ds/DatabaseLayout.h"
#include "state/SortedListOrder.h"
#include "tests/support/DatabaseFixture.h"

namespace zr9 {
namespace {

TEST(ListLines, EveryLineFindsTheRecordThatSitsOnIt) {
    struct TCase {
        int Line;
        TItemRef Scenery;
    };
    // The six stock sceneries come first; the add-ons follow them.
    for (const TCase& c : {TCase{0, {false, 1}}, TCase{5, {false, 6}}, TCase{6, {true, 1}},
                           TCase{7, {true, 2}}, TCase{133, {true, 128}}}) {
        EXPECT_EQ(SceneryOnLine(c.Line), c.Scenery) << c.Line;
        EXPECT_EQ(SceneryLine(c.Scenery), c.Line) << c.Line;
    }
    for (const int line : {0, 1, 31}) {
        EXPECT_EQ(ProfileLine(ProfileOnLine(line)), line);
        EXPECT_EQ(MissionLine(MissionOnLine(line)), line);
    }
    EXPECT_EQ(ProfileOnLine(0), 1);
    EXPECT_EQ(MissionOnLine(2), 3);
}

// Stock car 1 is a "Vela Strada" of score 310; add-on car 2 a " Kiro Sprint" of score 420.
TState CarState() {
    TState state;
    state.Database = test::DatabaseFixture()
                         .Texts(kCarTable, kStockCarModelColumn, {"", "Strada"})
                         .Integers(kCarTable, kStockCarScoreColumn, {0, 310})
                         .Integers(kCarTable, kStockCarMenuClassColumn, {0, 3})
                         .Texts(kCarTable, kStockCarBrandColumn, {"", "Vela"})
                         .Database();
    state.CarCount = 2;
    state.Cars[2].DisplayName = " Kiro Sprint";
    state.Cars[2].Score = 420;
    state.Cars[2].MenuClass = 2;
    state.CarMenu = {std::nullopt, TItemRef{true, 2}, std::nullopt, TItemRef{false, 1}};
    return state;
}

// The lines keep the texts the window has always shown, hidden numbers included.
TEST(ListLines, CarLinesCarryTheirMarkerAndHiddenNumbers) {
    const TState state = CarState();
    const TItemRef stock{false, 1};
    const TItemRef addon{true, 2};
    EXPECT_EQ(CarLineText(state, stock), "\xA0Vela Strada" + ItemPad + "1");
    EXPECT_EQ(CarLineText(state, addon), "` Kiro Sprint" + ItemPad + "2");
    EXPECT_EQ(CarMenuLineText(state, stock), "\xA0Vela Strada" + ItemPad + "1 310");
    EXPECT_EQ(CarMenuLineText(state, addon), "` Kiro Sprint" + ItemPad + "2 420");
    EXPECT_EQ(CarMenuClass(state, stock), 3);
    EXPECT_EQ(CarMenuClass(state, addon), 2);
    // The same number stands for a stock and an add-on car: the kind tells them apart.
    EXPECT_EQ(CarMenuLine(state, addon), 1);
    EXPECT_EQ(CarMenuLine(state, stock), 3);
    EXPECT_EQ(CarMenuLine(state, {true, 1}), -1);
}

TEST(SortedListOrder, FoldsWindows1252Letters) {
    EXPECT_FALSE(SortsBefore("\xC9lan", "\xE9lan"));
    EXPECT_FALSE(SortsBefore("\xE9lan", "\xC9lan"));
    EXPECT_FALSE(SortsBefore("\x8A", "\x9A"));
    EXPECT_TRUE(SortsBefore("abc", "ABD"));
    EXPECT_TRUE(SortsBefore("ab", "AB "));
    // Add-on car lines (grave accent) sort before stock lines (no-break space).
    EXPECT_TRUE(SortsBefore("`Zeta", "\xA0" "alfa"));
}

}  // namespace
}  // namespace zr9
