#pragma once

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// Gives the career of every selected profile, in profile order, the rows of the selected
// add-on sceneries, tracks, missions and races, and with "Buy all cars and tracks" checked
// every car and track bought; then puts it in the place of the career file, keeping the
// file as it was under a time-stamped backup name. A career the game wrote since it was
// read is read again first. A career read only in part or short of the game's layout is
// left alone with a message naming the profile. An error that stops a career from being
// replaced stops the update there; that career stays as it was. Gives the names of the
// profiles whose careers were replaced.
std::vector<std::string> UpdateCareers(TState& state, View& view, const Clock& clock);

}  // namespace zr9
