#pragma once

#include "addons/ScanReport.h"
#include "state/State.h"

namespace zr9 {

// Reads the add-on missions in "AddOns\Missions" and groups the stock missions as their tree
// shows them.
void ScanMissions(TState& state, ScanReport& report);

}  // namespace zr9
