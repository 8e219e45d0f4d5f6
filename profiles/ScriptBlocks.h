#pragma once

#include "profiles/ScriptRecords.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The blocks of the current choice, in this order: the mileage display when `R_WriteKM` is
// checked, the ten advanced statistics when `r_Stats` is, and the images and track maps of the
// selected add-on sceneries when `R_SceneryBG` is (six blocks, empty when no scenery is
// selected). Selected sceneries with more than 2048 tracks in all are "Range check error".
TScriptPatch BuildScriptPatch(const TState& state, const View& view);

}  // namespace zr9
