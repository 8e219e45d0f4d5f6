#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The tool's settings file in the game folder: the selected profiles, add-on sceneries and
// add-on missions, and the three script option boxes, kept between runs.
inline constexpr char kSettingsFileName[] = "ZR9Man.ini";

// Writes the file from the Selected flags and the option boxes. It replaces the old file only
// once complete, and only inside the game folder; an error names the file and leaves the old
// one as it was.
void SaveSettings(const TState& state, const View& view);

// Applies the file at the end of the start-up: sets the Selected flags of the entries it
// lists, the option boxes when it has a "Runtime:" section, and the check marks of the three
// lists from the flags. Without the file nothing changes. A read error names the file.
void LoadSettings(TState& state, View& view);

}  // namespace zr9
