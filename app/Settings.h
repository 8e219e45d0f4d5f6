#pragma once

#include "common/GameFiles.h"
#include "state/State.h"

namespace zr9 {

// The tool's settings file in the game folder: the selected profiles, add-on sceneries and
// add-on missions, and the three options of the menu script, kept between runs.

// Writes the file from the Selected flags and the options, unless it holds them already. It
// replaces the old file only once complete, and only inside the game folder; an error names the file and leaves the old one as
// it was.
void SaveSettings(const TState& state);

// Applies the file at the end of the start-up: sets the Selected flags of the entries it
// lists, and the script options when it has a "Runtime:" section. Without the file nothing
// changes. A read error names the file.
void LoadSettings(TState& state);

}  // namespace zr9
