#include "app/AddonFreshness.h"

#include <filesystem>
#include <optional>
#include <string>

#include "addons/MissionScan.h"
#include "addons/SceneryScan.h"
#include "app/CatalogueLists.h"
#include "app/SelectionHandlers.h"
#include "app/SettingsText.h"
#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

// A scan run again while the window is open: no splash, its messages in boxes.
class MessagesInBoxes final : public ScanReport {
  public:
    explicit MessagesInBoxes(View& view) : view_(view) {}

    void Phase(const std::string&) override {}
    void Item(const std::string&) override {}
    void ItemsDone() override {}
    void Message(const std::string& text, const std::string& caption) override {
        view_.ShowMessage(text, caption);
    }

  private:
    View& view_;
};

std::string SceneryFile(const TScenery& scenery) {
    return std::string(kSceneriesFolder) + "\\" + scenery.Folder + "\\" + kSceneryFile;
}

std::string MissionFile(const TMission& mission) {
    return std::string(kMissionFolder) + "\\" + mission.FileName;
}

// The stamp of the file now; nothing when it is gone.
std::optional<TFileStamp> StampNow(const TState& state, const std::string& gameName) {
    try {
        return StampOfFile(ResolveInGame(state, gameName));
    } catch (const Error&) {
        return std::nullopt;
    }
}

// An add-on of the selection whose file is not as it was read.
struct TChangedAddon {
    std::string What;  // "the scenery \"Alps\""
    std::string GameName;
    bool Gone = false;
};

std::optional<TChangedAddon> FirstChanged(const TState& state) {
    const auto changed =
        [&](const std::string& gameName,
            const TFileStamp& read) -> std::optional<bool> {  // gone or not, when it changed
        const std::optional<TFileStamp> now = StampNow(state, gameName);
        if (now == read) {
            return std::nullopt;
        }
        return !now.has_value();
    };
    for (int n = 1; n <= state.SceneryCount; ++n) {
        const TScenery& scenery = state.Sceneries[n];
        if (scenery.Selected == 0) {
            continue;
        }
        const std::string file = SceneryFile(scenery);
        if (const auto gone = changed(file, state.SceneryStamps[n])) {
            return TChangedAddon{"the scenery \"" + scenery.Folder + "\"", file, *gone};
        }
    }
    for (int n = 1; n <= state.MissionCount; ++n) {
        const TMission& mission = state.Missions[n];
        if (mission.Selected == 0) {
            continue;
        }
        const std::string file = MissionFile(mission);
        if (const auto gone = changed(file, state.MissionStamps[n])) {
            return TChangedAddon{"the mission \"" + mission.FileName + "\"", file, *gone};
        }
    }
    return std::nullopt;
}

// Every add-on record back to empty, as before the first scan.
void ForgetAddons(TState& state) {
    for (int n = 1; n <= state.SceneryCount; ++n) {
        state.Sceneries[n] = TScenery();
        state.SceneryStamps[n] = TFileStamp();
    }
    state.SceneryCount = 0;
    for (int n = 1; n <= state.MissionCount; ++n) {
        state.Missions[n] = TMission();
        state.MissionStamps[n] = TFileStamp();
    }
    state.MissionCount = 0;
}

}  // namespace

void StampAddonFiles(TState& state) {
    for (int n = 1; n <= state.SceneryCount; ++n) {
        state.SceneryStamps[n] =
            StampNow(state, SceneryFile(state.Sceneries[n])).value_or(TFileStamp());
    }
    for (int n = 1; n <= state.MissionCount; ++n) {
        state.MissionStamps[n] =
            StampNow(state, MissionFile(state.Missions[n])).value_or(TFileStamp());
    }
}

bool SelectedAddonChanged(const TState& state) {
    return FirstChanged(state).has_value();
}

void CheckSelectedAddonsUnchanged(const TState& state) {
    if (const auto addon = FirstChanged(state)) {
        throw Error("Add-on changed since it was read")
            .WithDetail(Cp1252ToUtf8(addon->What) + (addon->Gone ? " is gone" : " has changed") +
                        " since ZR9 Manager read it, so nothing was saved; save again once the "
                        "add-ons are as they should be")
            .InFile(PathToUtf8(ResolveGamePath(state.GameFolder, addon->GameName)));
    }
}

void RescanAddons(TState& state, View& view) {
    // The check marks by the add-ons' names, as the settings file keeps them.
    const std::string choices = SettingsText(state);
    ForgetAddons(state);
    view.ClearList(TListId::CLBSceneries);
    view.ClearList(TListId::CLBMissions);
    MessagesInBoxes report(view);
    ScanSceneries(state, report);
    ScanMissions(state, report);
    ShowSceneryList(state, view);
    ShowAddonMissionList(state, view);
    StampAddonFiles(state);
    ApplySettings(choices, kSettingsFileName, state);
    ShowChoices(state, view);
}

}  // namespace zr9
