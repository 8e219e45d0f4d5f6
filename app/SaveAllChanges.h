#pragma once

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The files one save wrote, as the game names them ("FrontEnd\ZR9.ds"), in the order written.
struct TSaveReport {
    std::vector<std::string> Written;
};

// The steps of "Save all changes": merges the selected sceneries and missions into the
// database, writes it, patches the menu script when the game has one, updates the careers of
// the selected profiles when "ZR9-Saves" exists, and saves the settings. Everything that can
// be checked without writing (a database read only in part, a selection that does not fit,
// a script that cannot be patched) is checked before the first file is written. An error
// stops the sequence at its step; the files written before it stay written.
TSaveReport SaveAllChanges(TState& state, View& view, const Clock& clock);

// The button "Save all changes": the steps above, with "Saving..." on the button while they
// run and an error reported through the view. Runs only after a completed start-up. True when
// every step ran.
bool SaveAllChangesClick(TState& state, View& view, const Clock& clock);

// The main window is closing: saves the settings, but only after a completed start-up. An
// error is reported through the view. True when the settings were written.
bool FormClose(const TState& state, View& view);

}  // namespace zr9
