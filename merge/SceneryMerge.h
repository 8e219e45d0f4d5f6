#pragma once

#include "state/State.h"

namespace zr9 {

// Makes the selected add-on sceneries and their tracks playable: rebuilds the rows behind the
// game's own rows of the scenery table and the track table from the catalogue, and sets
// `FreeRideRow` of each selected scenery. The same catalogue always gives the same rows.
// When the selection does not fit the database, fails with "Range check error" naming the
// limit, and nothing has changed.
void MergeSceneries(TState& state);

}  // namespace zr9
