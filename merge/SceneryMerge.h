#pragma once

#include "state/State.h"

namespace zr9 {

// Makes the selected add-on sceneries of `state` and their tracks playable in `database`:
// rebuilds the rows behind the game's own rows of its scenery table and track table from the
// catalogue. The same catalogue always gives the same rows. When the selection does not fit
// the database, fails with "Range check error" naming the limit, and nothing has changed.
void MergeSceneries(const TState& state, TDsDatabase& database);

}  // namespace zr9
