#pragma once

#include "addons/ScanReport.h"
#include "common/ReadAhead.h"
#include "state/State.h"

namespace zr9 {

// Reads the add-on sceneries under "AddOns\Sceneries", in the order their list shows them, the
// files on `readThreads` threads.
void ScanSceneries(TState& state, ScanReport& report, int readThreads = DefaultReadThreads());

}  // namespace zr9
