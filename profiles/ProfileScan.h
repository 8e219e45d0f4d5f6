#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// Finds the player profiles under "ZR9-Saves", reads their careers and lists them in CLBProfiles.
void ScanProfiles(TState& state, View& view);

}  // namespace zr9
