#include "app/AddonRemoval.h"

#include "app/SettingsText.h"
#include "common/GameFiles.h"
#include "install/AddonInstall.h"
#include "platform/Cp1252.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

namespace fs = std::filesystem;

bool IsSelectedInSettings(const std::string& gameFolder, const TFoundAddon& addon) {
    const fs::path settings = ResolveGamePath(gameFolder, kSettingsFileName);
    if (addon.Kind == TAddonKind::Car || !FileExists(settings)) {
        return false;
    }
    // The settings file read as the start-up reads it, into a catalogue of this add-on alone.
    TState state;
    if (addon.Kind == TAddonKind::Scenery) {
        state.SceneryCount = 1;
        state.Sceneries[1].Folder = addon.Name;
    } else {
        state.MissionCount = 1;
        state.Missions[1].FileName = addon.Name;
    }
    ApplySettings(ReadWholeFile(settings), PathToUtf8(settings), state);
    return addon.Kind == TAddonKind::Scenery ? state.Sceneries[1].Selected != 0
                                             : state.Missions[1].Selected != 0;
}

void RefuseIfSelected(const std::string& gameFolder, const TFoundAddon& addon) {
    if (IsSelectedInSettings(gameFolder, addon)) {
        throw Error("Add-on is selected")
            .WithDetail(Cp1252ToUtf8(addon.Target) +
                        " is checked in the settings and so merged into the game's files; "
                        "uncheck it and save first, or give --and-save")
            .InFile(PathToUtf8(ResolveGamePath(gameFolder, kSettingsFileName)));
    }
}

std::vector<TRemoval> RemoveAddons(const std::string& gameFolder,
                                   const std::vector<std::string>& names, bool evenIfSelected,
                                   const Clock& clock) {
    const GameFolderLock lock = GameFolderLock::Take(PathFromUtf8(gameFolder));
    RecoverInterruptedInstall(gameFolder);
    std::vector<TRemoval> removals;
    for (const std::string& name : names) {
        TFoundAddon addon = FindAddonByName(gameFolder, name);
        if (!evenIfSelected) {
            RefuseIfSelected(gameFolder, addon);
        }
        removals.push_back({std::move(addon), {}});
    }
    const TLocalDateTime when = clock.Now();
    for (TRemoval& removal : removals) {
        removal.Backup = MoveAddonToRemoved(gameFolder, removal.Addon, when);
    }
    return removals;
}

}  // namespace zr9
