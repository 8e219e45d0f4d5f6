#pragma once

#include "profiles/ScriptRecords.h"
#include "state/State.h"

namespace zr9 {

// The blocks of the current choice, in this order: the mileage display when the option WriteKM
// is on, the ten advanced statistics when AdvancedStats is, and the images and track maps of
// the selected add-on sceneries when SceneryBG is (six blocks, empty when no scenery is
// selected). Selected sceneries with more than 2048 tracks in all are "Range check error".
TScriptPatch BuildScriptPatch(const TState& state);

}  // namespace zr9
