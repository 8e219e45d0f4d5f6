#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/Verb.h"
#include "state/State.h"
#include "view/PlainView.h"

namespace zr9::cli {

// What `select` and `unselect` change, named as the user typed it (UTF-8).
struct TSelectionRequest {
    std::vector<std::string> Profiles;   // profile folders under "ZR9-Saves"
    std::vector<std::string> Sceneries;  // add-on folders under "AddOns\Sceneries"
    std::vector<std::string> Missions;   // files under "AddOns\Missions", with the extension
    std::vector<std::string> Options;    // "SceneryBG", "WriteKM", "AdvancedStats"
    bool AllProfiles = false;
    bool AllSceneries = false;
    bool AllMissions = false;
};

// Checks (or unchecks) each named entry's record through the operations the main window's
// check marks call: the state takes the choice, `view` shows it. A name matches as RecordNamed
// finds it; an unknown or ambiguous name fails, naming the candidates.
void ApplySelection(TState& state, PlainView& view, const TSelectionRequest& request, bool select);

// `zr9man-cli [-C DIR] select|unselect ...`: start-up, the change, then the settings file,
// as checking boxes and closing the window does. Gives the exit status.
int RunSelect(const std::filesystem::path& folder, const TSelectionRequest& request, bool select);

// The verb `select` (or `unselect`, select false).
TVerb AddSelectVerb(CLI::App& app, const TCommonOptions& common, bool select);

}  // namespace zr9::cli
