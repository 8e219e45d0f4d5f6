#pragma once

#include "ds/DsModel.h"
#include "state/State.h"

namespace zr9 {

// The career with rows for the add-ons selected in `state`: the track, scenery, mission and
// race tables cut back to the game's own rows, then a row per selected scenery track,
// selected scenery, selected mission and race of a selected mission, in catalogue order.
// With `buyAllCarsTracks` every integer bought flag of the track and car tables reads 1.
// The career must have the game's layout (CareerShortfall). Nothing is written; the career
// the save would write is the result.
TCareer UpdatedCareer(const TCareer& career, const TState& state, bool buyAllCarsTracks);

}  // namespace zr9
