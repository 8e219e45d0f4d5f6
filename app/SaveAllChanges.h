#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/SaveSummary.h"
#include "platform/Clock.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The files one save wrote, as the game names them ("FrontEnd\ZR9.ds"), in the order written,
// and those it left alone because they held their new bytes already, in the same order.
struct TSaveReport {
    // The plan the save carries out, told; none when the save stopped before it was made.
    std::optional<TSaveSummary> Plan;
    std::vector<std::string> Written;
    std::vector<std::string> Unchanged;
};

// The steps of "Save all changes": merges the selected sceneries and missions into the
// database, writes it, patches the menu script when the game has one, updates the careers of
// the selected profiles when "ZR9-Saves" exists, and saves the settings. Everything that can
// be checked without writing is checked before the first file is written (PlanSave). The save
// holds the game folder's lock: another ZR9 Manager that is writing there stops it before it
// begins. An error stops the sequence at its step; the files written before it stay written,
// and `report` names them.
void SaveAllChanges(TState& state, View& view, const Clock& clock, TSaveReport& report);

// The button "Save all changes": the steps above, with "Saving..." on the button while they
// run and an error reported through the view. Runs only after a completed start-up. True when
// every step ran.
bool SaveAllChangesClick(TState& state, View& view, const Clock& clock);
// The same, telling in `report` the files written, by a save that stopped too.
bool SaveAllChangesClick(TState& state, View& view, const Clock& clock, TSaveReport& report);

// The main window is closing: saves the settings, holding the game folder's lock, but only
// after a completed start-up. An error is reported through the view. True when the settings
// were written.
bool FormClose(const TState& state, View& view);

}  // namespace zr9
