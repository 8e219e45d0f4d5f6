#pragma once

#include <optional>
#include <string>

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The settings file as it stands now, to tell later whether another program (zr9man-cli
// select, a second window) wrote it: its bytes, or nothing when there is none or it cannot be
// read.
std::optional<std::string> SettingsOnDisk(const TState& state);

// Whether the closing window writes the settings: only when the player changed a choice in it
// since the file was read or written (`known`); and when another program changed the file
// meanwhile, only when the player, asked, keeps the window's choices over the file's. Without
// an answer (the system asks the tool to end) the file's choices stay.
bool WriteSettingsAtClose(const TState& state, View& view, bool choicesChanged,
                          const std::optional<std::string>& known);

}  // namespace zr9
