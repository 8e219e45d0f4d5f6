#include "app/CatalogueLists.h"

#include <string>
#include <vector>

#include "addons/CarScan.h"
#include "state/ListLines.h"

namespace zr9 {

void ShowProfileList(const TState& state, View& view) {
    for (int n = 1; n <= state.ProfileCount; ++n) {
        view.AppendLine(TListId::CLBProfiles, state.Profiles[n].Name);
    }
}

void ShowCarLists(const TState& state, View& view) {
    if (!state.CarListsMade) {
        return;
    }
    for (const TItemRef& car : state.CarList) {
        view.AppendLine(TListId::CBCars, CarLineText(state, car));
    }
    view.SelectFirstLine(TListId::CBCars);
    for (const std::optional<TItemRef>& car : state.CarMenu) {
        view.AppendLine(TListId::ListCars2, car ? CarMenuLineText(state, *car) : std::string());
    }
    view.SetLabel(TLabelId::Label141, "Available cars: " + std::to_string(StockCarCount(state)) +
                                          "+" + std::to_string(state.CarCount));
}

void ShowSceneryList(const TState& state, View& view) {
    // The game's own sceneries, rows 2 to 7 of the scenery table: shown, never chosen.
    for (int s = 1; s <= kStockSceneryLines; ++s) {
        view.AppendLine(TListId::CLBSceneries, StockSceneryLineText(state, s));
        view.SetGrayedAndDisabled(TListId::CLBSceneries, SceneryLine({false, s}));
    }
    for (int n = 1; n <= state.SceneryCount; ++n) {
        view.AppendLine(TListId::CLBSceneries, AddonSceneryLineText(state, n));
        view.SetChecked(TListId::CLBSceneries, SceneryLine({true, n}),
                        state.Sceneries[n].Selected != 0);
    }
    view.SetLabel(TLabelId::Label127, "Available sceneries: " +
                                          std::to_string(state.SceneryCount + kStockSceneryLines));
}

void ShowAddonMissionList(const TState& state, View& view) {
    for (int n = 1; n <= state.MissionCount; ++n) {
        const TMission& mission = state.Missions[n];
        view.AppendLine(TListId::CLBMissions, MissionLineText(mission));
        view.SetChecked(TListId::CLBMissions, MissionLine(n), mission.Selected != 0);
    }
}

void ShowMissionLists(const TState& state, View& view) {
    ShowAddonMissionList(state, view);
    // One top-level node per mission class, in the order the classes first occur; the later
    // missions of a class become children of its first.
    std::vector<TTreeNode> nodes;
    for (const TStockMission& mission : state.StockMissions) {
        const TTreeNode parent =
            mission.Head == 0 ? kNoTreeNode : nodes[static_cast<std::size_t>(mission.Head - 1)];
        nodes.push_back(view.AddTreeNode(mission.Name, parent));
    }
}

void ShowCatalogue(const TState& state, View& view) {
    ShowProfileList(state, view);
    ShowCarLists(state, view);
    ShowSceneryList(state, view);
    ShowMissionLists(state, view);
}

}  // namespace zr9
