#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "state/State.h"
#include "view/PlainView.h"

namespace zr9::cli {

// What `select` and `unselect` change, named as the user typed it (UTF-8).
struct TSelectionRequest {
    std::vector<std::string> Profiles;   // profile folders under "ZR9-Saves"
    std::vector<std::string> Sceneries;  // add-on folders under "AddOns\Sceneries"
    std::vector<std::string> Missions;   // files under "AddOns\Missions", with the extension
    std::vector<std::string> Options;    // "SceneryBG", "WriteKM", "AdvancedStats"
    bool AllSceneries = false;
    bool AllMissions = false;
};

// Checks (or unchecks) each named entry's record through the operations the main window's
// check marks call: the state takes the choice, `view` shows it. An unknown name fails,
// naming what is known.
void ApplySelection(TState& state, PlainView& view, const TSelectionRequest& request, bool select);

// `zr9man-cli [-C DIR] select|unselect ...`: start-up, the change, then the settings file,
// as checking boxes and closing the window does. Gives the exit status.
int RunSelect(const std::filesystem::path& folder, const TSelectionRequest& request, bool select);

}  // namespace zr9::cli
