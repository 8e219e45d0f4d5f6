#pragma once

#include "addons/ScanReport.h"
#include "state/State.h"

namespace zr9 {

// Reads the add-on sceneries under "AddOns\Sceneries", in the order their list shows them.
void ScanSceneries(TState& state, ScanReport& report);

}  // namespace zr9
