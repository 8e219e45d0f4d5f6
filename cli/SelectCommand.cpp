#include "cli/SelectCommand.h"

#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "app/SaveAllChanges.h"
#include "app/SelectionHandlers.h"
#include "cli/CliStartup.h"
#include "cli/NameMatch.h"
#include "common/Error.h"

namespace zr9::cli {

namespace {

const std::array<std::pair<std::string, TOptionBox>, 3> kOptionBoxes = {{
    {"SceneryBG", TOptionBox::R_SceneryBG},
    {"WriteKM", TOptionBox::R_WriteKM},
    {"AdvancedStats", TOptionBox::r_Stats},
}};

TOptionBox OptionBoxOf(const std::string& key) {
    const int n = RecordNamed(
        key, static_cast<int>(kOptionBoxes.size()),
        [](int i) -> const std::string& { return kOptionBoxes[i - 1].first; }, "option");
    return kOptionBoxes[n - 1].second;
}

// The flags that `select` and `unselect` share.
void AddSelectionFlags(CLI::App& command, TSelectionRequest& request) {
    command.add_option("--profile", request.Profiles, "A profile folder under ZR9-Saves")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--scenery", request.Sceneries, "An add-on folder under AddOns/Sceneries")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--mission", request.Missions, "A mission file under AddOns/Missions")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--option", request.Options, "SceneryBG, WriteKM or AdvancedStats")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_flag("--all-profiles", request.AllProfiles, "Every profile");
    command.add_flag("--all-sceneries", request.AllSceneries, "Every add-on scenery");
    command.add_flag("--all-missions", request.AllMissions, "Every add-on mission");
}

}  // namespace

void ApplySelection(TState& state, PlainView& view, const TSelectionRequest& request, bool select) {
    for (const std::string& name : request.Profiles) {
        const int n = RecordNamed(
            name, state.ProfileCount,
            [&](int i) -> const std::string& { return state.Profiles[i].Name; }, "profile");
        SelectProfile(state, view, n, select);
    }
    for (const std::string& folder : request.Sceneries) {
        const int n = RecordNamed(
            folder, state.SceneryCount,
            [&](int i) -> const std::string& { return state.Sceneries[i].Folder; }, "scenery");
        SelectScenery(state, view, n, select);
    }
    for (const std::string& file : request.Missions) {
        const int n = RecordNamed(
            file, state.MissionCount,
            [&](int i) -> const std::string& { return state.Missions[i].FileName; }, "mission");
        SelectMission(state, view, n, select);
    }
    for (const std::string& key : request.Options) {
        OptionBoxClick(state, view, OptionBoxOf(key), select);
    }
    if (request.AllProfiles) {
        for (int n = 1; n <= state.ProfileCount; ++n) {
            SelectProfile(state, view, n, select);
        }
    }
    if (request.AllSceneries) {
        ScAllClick(state, view, TPage::Sceneries, select);
    }
    if (request.AllMissions) {
        ScAllClick(state, view, TPage::Missions, select);
    }
}

int RunSelect(const std::filesystem::path& folder, const TSelectionRequest& request, bool select) {
    TState state;
    PlainView view;
    std::optional<GameFolderLock> lock;
    if (!StartUpToWrite(state, view, folder, lock)) {
        return 1;
    }
    try {
        ApplySelection(state, view, request, select);
    } catch (const Error& error) {
        view.ShowError(error);
        return 1;
    }
    if (!FormClose(state, view)) {
        return 1;
    }
    std::cout << "Saved the selection in ZR9Man.ini\n";
    return 0;
}

TVerb AddSelectVerb(CLI::App& app, const TCommonOptions& common, bool select) {
    auto request = std::make_shared<TSelectionRequest>();
    CLI::App* command =
        select ? app.add_subcommand("select",
                                    "Check profiles, add-ons and script options; writes only the "
                                    "settings file")
               : app.add_subcommand("unselect",
                                    "Uncheck profiles, add-ons and script options; writes only "
                                    "the settings file");
    AddSelectionFlags(*command, *request);
    return {
        command,
        select ? "zr9man-cli select --all-profiles --scenery alps --option WriteKM"
               : "zr9man-cli unselect --all-missions",
        [&common, request, select] { return RunSelect(common.StartFolder(), *request, select); }};
}

}  // namespace zr9::cli
