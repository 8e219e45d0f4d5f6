#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The handlers of the player's choices. A front end reports the line whose check mark the
// player toggled and the mark it shows now; the handler sets the entry's Selected flag in the
// state, touching no file, and shows the mark as the state holds it.

// The one change of a choice, whoever asks for it (a check mark in a window, a name on the
// command line): record n (from 1) of Profiles, Sceneries or Missions takes the choice, and
// the view shows its mark.
void SelectProfile(TState& state, View& view, int n, bool selected);
void SelectScenery(TState& state, View& view, int n, bool selected);
void SelectMission(TState& state, View& view, int n, bool selected);

// A stock scenery's line is no choice: its toggle changes nothing.
void CLBSceneriesClickCheck(TState& state, View& view, int line, bool checked);
void CLBMissionsClickCheck(TState& state, View& view, int line, bool checked);
void CLBProfilesClickCheck(TState& state, View& view, int line, bool checked);

// "Select all" (selectAll true) or "Select none" on the page shown: every add-on scenery or
// every add-on mission. The "Cars" page has nothing to select.
void ScAllClick(TState& state, View& view, TPage page, bool selectAll);

// An option box toggled: the option takes its mark.
void OptionBoxClick(TState& state, View& view, TOptionBox box, bool checked);

// Shows the choices the state holds: the check marks of the three lists and the option boxes.
void ShowChoices(const TState& state, View& view);

}  // namespace zr9
