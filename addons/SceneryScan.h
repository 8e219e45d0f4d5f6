#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// Reads the add-on sceneries under "AddOns\Sceneries" and lists them behind the six stock sceneries
// in CLBSceneries.
void ScanSceneries(TState& state, View& view);

}  // namespace zr9
