#pragma once

#include "state/State.h"

namespace zr9 {

// Makes the selected add-on missions and their races playable: rebuilds the rows behind the
// game's own rows of the mission table and the race table from the catalogue. The same
// catalogue always gives the same rows. When the selection does not fit the database, fails
// with "Range check error" naming the limit, and nothing has changed.
void MergeMissions(TState& state);

}  // namespace zr9
