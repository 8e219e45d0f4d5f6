#pragma once

#include <string>
#include <string_view>

#include "state/State.h"

namespace zr9 {

// The settings file as text, apart from the disk: which profiles, add-on sceneries and add-on
// missions are selected, and the three options of the menu script.

// The file's bytes for the selection and the options: the title line, an empty line, then the
// sections "Profiles:", "Sceneries:", "Missions:" (each with the keys of the selected entries
// in catalogue order, and an empty line after it) and "Runtime:" with the keys of the options
// that are on. Every line ends with CR LF.
std::string SettingsText(const TState& state);

// Applies a settings file read whole from `file` (named in errors) the way the tool has always
// read it, so that files already on players' disks keep their meaning: sets the Selected flags
// of the listed entries (it never clears one), and the script options when the file has a
// "Runtime:" section.
void ApplySettings(std::string_view text, const std::string& file, TState& state);

}  // namespace zr9
