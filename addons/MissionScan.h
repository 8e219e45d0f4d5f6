#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// Reads the add-on missions in "AddOns\Missions" into CLBMissions.
void ScanMissions(TState& state, View& view);

// Finds the game's own missions in the database and builds the stock mission tree, once: the
// add-on missions may be read again, the database's are not.
void ShowStockMissions(TState& state, View& view);

}  // namespace zr9
