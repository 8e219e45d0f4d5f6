#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zr9 {

// Of what a player dropped on the window (paths, UTF-8), the first that an install takes: a
// zip archive, or a folder holding what another tool unpacked; nothing when none is.
std::optional<std::string> FirstAddonSource(const std::vector<std::string>& dropped);

}  // namespace zr9
