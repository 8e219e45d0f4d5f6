#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The lists of the main window, shown from what the scans put in the state. Each shows what
// its scan found, in the scan's order; the check marks follow the Selected flags.
void ShowProfileList(const TState& state, View& view);
// CBCars with its first line selected, ListCars2 and the label above them; nothing when the
// game has no add-on car folder.
void ShowCarLists(const TState& state, View& view);
// The six stock sceneries grayed, then the add-ons, and the label above them.
void ShowSceneryList(const TState& state, View& view);
// The add-on missions alone.
void ShowAddonMissionList(const TState& state, View& view);
// The add-on missions and the tree of stock missions.
void ShowMissionLists(const TState& state, View& view);

// All of them, in the order of the scans.
void ShowCatalogue(const TState& state, View& view);

}  // namespace zr9
