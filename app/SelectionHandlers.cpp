#include "app/SelectionHandlers.h"

namespace zr9 {

namespace {

std::int32_t FlagOf(bool checked) {
    return checked ? kSelectedFlag : 0;
}

}  // namespace

void CLBSceneriesClickCheck(TState& state, View& view) {
    const int j = view.SelectedLine(TListId::CLBSceneries);
    if (j >= kStockSceneryLines) {
        state.Sceneries[j - 5].Selected = FlagOf(view.IsChecked(TListId::CLBSceneries, j));
    }
}

void CLBMissionsClickCheck(TState& state, View& view) {
    const int j = view.SelectedLine(TListId::CLBMissions);
    state.Missions[j + 1].Selected = FlagOf(view.IsChecked(TListId::CLBMissions, j));
}

void CLBProfilesClickCheck(TState& state, View& view) {
    const int lines = view.LineCount(TListId::CLBProfiles);
    for (int i = 0; i < lines; ++i) {
        state.Profiles[i + 1].Selected = FlagOf(view.IsChecked(TListId::CLBProfiles, i));
    }
}

void ScAllClick(TState& state, View& view, bool selectAll) {
    switch (view.ShownPage()) {
        case TPage::Sceneries:
            for (int i = 1; i <= state.SceneryCount; ++i) {
                view.SetChecked(TListId::CLBSceneries, i + 5, selectAll);
                state.Sceneries[i].Selected = FlagOf(selectAll);
            }
            return;
        case TPage::Missions:
            for (int i = 1; i <= state.MissionCount; ++i) {
                view.SetChecked(TListId::CLBMissions, i - 1, selectAll);
                state.Missions[i].Selected = FlagOf(selectAll);
            }
            return;
        case TPage::Cars:
            return;
    }
}

}  // namespace zr9
