#include "cli/SelectCommand.h"

#include <functional>
#include <iostream>
#include <optional>

#include "app/SaveAllChanges.h"
#include "app/SelectionHandlers.h"
#include "cli/CliStartup.h"
#include "common/Error.h"
#include "platform/Cp1252.h"

namespace zr9::cli {

namespace {

// The number (from 1) of the entry whose key is `wanted`, compared as the settings file
// compares keys: exactly.
int NumberOf(const std::string& wanted, int count,
             const std::function<const std::string&(int)>& keyOf, const std::string& what) {
    const std::string key = Utf8ToCp1252Lossy(wanted);
    std::string known;
    for (int n = 1; n <= count; ++n) {
        if (keyOf(n) == key) {
            return n;
        }
        known += (known.empty() ? "" : ", ") + Cp1252ToUtf8(keyOf(n));
    }
    throw Error("Unknown " + what)
        .WithDetail("\"" + wanted + "\"; known: " + (known.empty() ? "none" : known));
}

TOptionBox OptionBoxOf(const std::string& key) {
    if (key == "SceneryBG") {
        return TOptionBox::R_SceneryBG;
    }
    if (key == "WriteKM") {
        return TOptionBox::R_WriteKM;
    }
    if (key == "AdvancedStats") {
        return TOptionBox::r_Stats;
    }
    throw Error("Unknown option")
        .WithDetail("\"" + key + "\"; known: SceneryBG, WriteKM, AdvancedStats");
}

}  // namespace

void ApplySelection(TState& state, PlainView& view, const TSelectionRequest& request, bool select) {
    for (const std::string& name : request.Profiles) {
        const int n = NumberOf(
            name, state.ProfileCount,
            [&](int i) -> const std::string& { return state.Profiles[i].Name; }, "profile");
        SelectProfile(state, view, n, select);
    }
    for (const std::string& folder : request.Sceneries) {
        const int n = NumberOf(
            folder, state.SceneryCount,
            [&](int i) -> const std::string& { return state.Sceneries[i].Folder; }, "scenery");
        SelectScenery(state, view, n, select);
    }
    for (const std::string& file : request.Missions) {
        const int n = NumberOf(
            file, state.MissionCount,
            [&](int i) -> const std::string& { return state.Missions[i].FileName; }, "mission");
        SelectMission(state, view, n, select);
    }
    for (const std::string& key : request.Options) {
        OptionBoxClick(state, view, OptionBoxOf(key), select);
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

}  // namespace zr9::cli
