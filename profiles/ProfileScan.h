#pragma once

#include "addons/ScanReport.h"
#include "state/State.h"

namespace zr9 {

// Finds the player profiles under "ZR9-Saves" and reads their careers.
void ScanProfiles(TState& state, ScanReport& report);

}  // namespace zr9
