#pragma once

#include "platform/Clock.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// "Save all changes": merges the selected sceneries and missions into the database, writes
// it, patches the menu script when the game has one, updates the careers of the selected
// profiles when "ZR9-Saves" exists, and saves the settings. An error stops the sequence at
// its step and is reported through the view; the steps before it stay done. Runs only after a
// completed start-up. True when every step ran.
bool SaveAllChangesClick(TState& state, View& view, const Clock& clock);

// The main window is closing: saves the settings, but only after a completed start-up. An
// error is reported through the view.
void FormClose(const TState& state, View& view);

}  // namespace zr9
