#pragma once

#include "addons/ScanReport.h"
#include "common/ReadAhead.h"
#include "state/State.h"

namespace zr9 {

// Reads the add-on missions in "AddOns\Missions" and groups the stock missions as their tree
// shows them. The mission files are read on `readThreads` threads.
void ScanMissions(TState& state, ScanReport& report, int readThreads = DefaultReadThreads());

}  // namespace zr9
