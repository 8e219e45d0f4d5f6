#pragma once

#include <string>
#include <string_view>

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The settings file as text, apart from the disk: which profiles, add-on sceneries and add-on
// missions are selected, and the three script option boxes.

// The file's bytes for the selection and the option boxes: the title line, an empty line,
// then the sections "Profiles:", "Sceneries:", "Missions:" (each with the keys of the selected
// entries in catalogue order, and an empty line after it) and "Runtime:" with the keys of the
// checked boxes. Every line ends with CR LF.
std::string SettingsText(const TState& state, const View& view);

// Applies a settings file read whole from `file` (named in errors) the way the tool has always
// read it, so that files already on players' disks keep their meaning: sets the Selected flags
// of the listed entries (it never clears one), sets the option boxes when the file has a
// "Runtime:" section, and then the check marks of the three lists from every flag.
void ApplySettings(std::string_view text, const std::string& file, TState& state, View& view);

}  // namespace zr9
