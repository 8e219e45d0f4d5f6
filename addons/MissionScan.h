#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// Reads the add-on missions in "AddOns\Missions" into CLBMissions and builds the stock mission
// tree.
void ScanMissions(TState& state, View& view);

}  // namespace zr9
