#pragma once

#include <filesystem>

#include "state/State.h"
#include "view/PlainView.h"

namespace zr9::cli {

// Runs the start-up in `folder` as the desktop tool does, with every message the tool would
// show in a box going to standard error. False when the start-up failed or a malformed car
// file asked the tool to end: the command then stops with exit status 1.
bool StartUp(TState& state, PlainView& view, const std::filesystem::path& folder);

}  // namespace zr9::cli
