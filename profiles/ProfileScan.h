#pragma once

#include "addons/ScanReport.h"
#include "common/ReadAhead.h"
#include "state/State.h"

namespace zr9 {

// Finds the player profiles under "ZR9-Saves" and reads their careers on `readThreads`
// threads.
void ScanProfiles(TState& state, ScanReport& report, int readThreads = DefaultReadThreads());

}  // namespace zr9
