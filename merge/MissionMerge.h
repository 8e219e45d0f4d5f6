#pragma once

#include "state/State.h"

namespace zr9 {

// Makes the selected add-on missions of `state` and their races playable in `database`:
// rebuilds the rows behind the game's own rows of its mission table and race table from the
// catalogue. The same catalogue always gives the same rows. When the selection does not fit
// the database, fails with "Range check error" naming the limit, and nothing has changed.
void MergeMissions(const TState& state, TDsDatabase& database);

}  // namespace zr9
