#include "app/SelectionHandlers.h"

#include "state/ListLines.h"

namespace zr9 {

namespace {

std::int32_t FlagOf(bool checked) {
    return checked ? kSelectedFlag : 0;
}

bool TOptions::*OptionOf(TOptionBox box) {
    switch (box) {
        case TOptionBox::R_SceneryBG:
            return &TOptions::SceneryBG;
        case TOptionBox::R_WriteKM:
            return &TOptions::WriteKM;
        case TOptionBox::r_Stats:
            return &TOptions::AdvancedStats;
        case TOptionBox::Cheat_AllCarsTracks:
            break;
    }
    return &TOptions::BuyAllCarsTracks;
}

}  // namespace

void SelectProfile(TState& state, View& view, int n, bool selected) {
    state.Profiles[n].Selected = FlagOf(selected);
    view.SetChecked(TListId::CLBProfiles, ProfileLine(n), selected);
}

void SelectScenery(TState& state, View& view, int n, bool selected) {
    state.Sceneries[n].Selected = FlagOf(selected);
    view.SetChecked(TListId::CLBSceneries, SceneryLine({true, n}), selected);
}

void SelectMission(TState& state, View& view, int n, bool selected) {
    state.Missions[n].Selected = FlagOf(selected);
    view.SetChecked(TListId::CLBMissions, MissionLine(n), selected);
}

void CLBSceneriesClickCheck(TState& state, View& view, int line, bool checked) {
    const TItemRef scenery = SceneryOnLine(line);
    if (scenery.Addon) {
        SelectScenery(state, view, scenery.Number, checked);
    }
}

void CLBMissionsClickCheck(TState& state, View& view, int line, bool checked) {
    SelectMission(state, view, MissionOnLine(line), checked);
}

void CLBProfilesClickCheck(TState& state, View& view, int line, bool checked) {
    SelectProfile(state, view, ProfileOnLine(line), checked);
}

void ScAllClick(TState& state, View& view, TPage page, bool selectAll) {
    switch (page) {
        case TPage::Sceneries:
            for (int n = 1; n <= state.SceneryCount; ++n) {
                SelectScenery(state, view, n, selectAll);
            }
            return;
        case TPage::Missions:
            for (int n = 1; n <= state.MissionCount; ++n) {
                SelectMission(state, view, n, selectAll);
            }
            return;
        case TPage::Cars:
            return;
    }
}

void OptionBoxClick(TState& state, View& view, TOptionBox box, bool checked) {
    state.Options.*OptionOf(box) = checked;
    view.SetOptionChecked(box, checked);
}

void ShowChoices(const TState& state, View& view) {
    for (int n = 1; n <= state.ProfileCount; ++n) {
        view.SetChecked(TListId::CLBProfiles, ProfileLine(n), state.Profiles[n].Selected != 0);
    }
    for (int n = 1; n <= state.SceneryCount; ++n) {
        view.SetChecked(TListId::CLBSceneries, SceneryLine({true, n}),
                        state.Sceneries[n].Selected != 0);
    }
    for (int n = 1; n <= state.MissionCount; ++n) {
        view.SetChecked(TListId::CLBMissions, MissionLine(n), state.Missions[n].Selected != 0);
    }
    for (const TOptionBox box : {TOptionBox::R_SceneryBG, TOptionBox::R_WriteKM,
                                 TOptionBox::r_Stats, TOptionBox::Cheat_AllCarsTracks}) {
        view.SetOptionChecked(box, state.Options.*OptionOf(box));
    }
}

}  // namespace zr9
