#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The value a selected catalogue entry's Selected flag holds.
inline constexpr std::int32_t kSelectedFlag = -1;

// The six stock sceneries fill the first lines of the scenery list; add-on scenery i follows
// on line i + 5.
inline constexpr int kStockSceneryLines = 6;

// The check-mark handlers of the main window: each copies check marks of its list into the
// catalogue's Selected flags, touching no file. The toggled line is the selected line.
void CLBSceneriesClickCheck(TState& state, View& view);
void CLBMissionsClickCheck(TState& state, View& view);
void CLBProfilesClickCheck(TState& state, View& view);

// "Select all" (selectAll true) or "Select none" on the page shown: every add-on scenery or
// every add-on mission, marks and flags alike. The "Cars" page has nothing to select.
void ScAllClick(TState& state, View& view, bool selectAll);

}  // namespace zr9
