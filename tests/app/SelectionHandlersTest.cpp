/*
 * Calls the click handlers on a small hand-filled state and a plain view, and checks that the
 * selection held and the mark shown change together. Lines count from 0 and records from 1, and
 * the scenery list begins with stock lines that have no record, so much of the checking concerns
 * which record a line stands for. The last test goes the other way and shows a finished state in a
 * fresh view.
 */
#include "app/SelectionHandlers.h"

#include <gtest/gtest.h>

#include <map>

#include "state/ListLines.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

// Two profiles, two add-on sceneries behind the six stock ones and two missions, listed as
// the scans list them.
struct TChoices {
    TChoices() {
        for (int n = 1; n <= 2; ++n) {
            View.AppendLine(TListId::CLBProfiles, "profile");
            View.AppendLine(TListId::CLBMissions, "mission");
        }
        for (int line = 0; line < kStockSceneryLines + 2; ++line) {
            View.AppendLine(TListId::CLBSceneries, "scenery");
        }
        State.ProfileCount = State.SceneryCount = State.MissionCount = 2;
    }
    TState State;
    PlainView View;
};

TEST(SelectionHandlers, AToggledMarkSelectsTheEntryOnItsLineAndIsShownAsTheStateHoldsIt) {
    using TClick = void (*)(TState&, View&, int, bool);
    struct TCase {
        const char* what;
        TClick click;
        TListId list;
        int line;
        // Gives a reference to the flag that the click should change. The lambdas below capture
        // nothing, so they convert to this plain function pointer.
        std::int32_t& (*flag)(TState&);
    };
    const TCase cases[] = {
        {"profile 2", CLBProfilesClickCheck, TListId::CLBProfiles, 1,
         [](TState& s) -> std::int32_t& { return s.Profiles[2].Selected; }},
        {"add-on scenery 2", CLBSceneriesClickCheck, TListId::CLBSceneries, 7,
         [](TState& s) -> std::int32_t& { return s.Sceneries[2].Selected; }},
        {"mission 1", CLBMissionsClickCheck, TListId::CLBMissions, 0,
         [](TState& s) -> std::int32_t& { return s.Missions[1].Selected; }},
    };
    for (const TCase& c : cases) {
        TChoices f;
        // Both passes use the same state, so the second one shows that unchecking clears the flag
        // set by the first.
        for (const bool checked : {true, false}) {
            c.click(f.State, f.View, c.line, checked);
            EXPECT_EQ(c.flag(f.State), checked ? kSelectedFlag : 0) << c.what;
            EXPECT_EQ(f.View.IsChecked(c.list, c.line), checked) << c.what;
        }
    }
}

TEST(SelectionHandlers, AStockSceneryIsNoChoiceAndSelectAllActsOnTheGivenPage) {
    TChoices f;
    CLBSceneriesClickCheck(f.State, f.View, kStockSceneryLines - 1, true);
    EXPECT_EQ(f.State.Sceneries[1].Selected, 0);
    EXPECT_EQ(f.State.Sceneries[2].Selected, 0);

    // Neither page given here is the missions page, so the missions and profiles checked below
    // must stay clear.
    ScAllClick(f.State, f.View, TPage::Cars, true);
    ScAllClick(f.State, f.View, TPage::Sceneries, true);
    EXPECT_EQ(f.State.Sceneries[1].Selected, kSelectedFlag);
    EXPECT_EQ(f.State.Sceneries[2].Selected, kSelectedFlag);
    EXPECT_TRUE(f.View.IsChecked(TListId::CLBSceneries, kStockSceneryLines + 1));
    EXPECT_EQ(f.State.Missions[1].Selected, 0);
    EXPECT_FALSE(f.View.IsChecked(TListId::CLBMissions, 0));
    EXPECT_EQ(f.State.Profiles[1].Selected, 0);
}

TEST(SelectionHandlers, OptionBoxesSetTheOptionsAndTheChoicesAreShownWhole) {
    TChoices f;
    OptionBoxClick(f.State, f.View, TOptionBox::R_SceneryBG, false);
    OptionBoxClick(f.State, f.View, TOptionBox::r_Stats, true);
    OptionBoxClick(f.State, f.View, TOptionBox::Cheat_AllCarsTracks, false);
    EXPECT_EQ(f.State.Options, (TOptions{false, false, true, false}));
    f.State.Profiles[2].Selected = kSelectedFlag;
    f.State.Missions[1].Selected = kSelectedFlag;

    // A second view that has had no clicks, so its marks can come only from `ShowChoices`.
    TChoices shown;
    shown.State = f.State;
    ShowChoices(shown.State, shown.View);
    EXPECT_EQ(shown.View.Options, f.View.Options);
    // All four boxes must be present, including those that are off. `R_WriteKM` was not clicked,
    // yet both views must hold it as false.
    EXPECT_EQ(shown.View.Options, (std::map<TOptionBox, bool>{{TOptionBox::R_SceneryBG, false},
                                                              {TOptionBox::R_WriteKM, false},
                                                              {TOptionBox::r_Stats, true},
                                                              {TOptionBox::Cheat_AllCarsTracks,
                                                               false}}));
    EXPECT_TRUE(shown.View.IsChecked(TListId::CLBProfiles, 1));
    EXPECT_FALSE(shown.View.IsChecked(TListId::CLBProfiles, 0));
    EXPECT_TRUE(shown.View.IsChecked(TListId::CLBMissions, 0));
    EXPECT_FALSE(shown.View.IsChecked(TListId::CLBSceneries, kStockSceneryLines));
}

}  // namespace
}  // namespace zr9
