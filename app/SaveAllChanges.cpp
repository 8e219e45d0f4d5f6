#include "app/SaveAllChanges.h"

#include <optional>

#include "app/Settings.h"
#include "common/Error.h"
#include "ds/BlockFile.h"
#include "ds/DatabaseLayout.h"
#include "ds/MissionMerge.h"
#include "ds/SceneryMerge.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"
#include "profiles/CareerUpdate.h"
#include "profiles/ScriptBlocks.h"
#include "profiles/ScriptPatcher.h"

namespace zr9 {

namespace {

// The save writes the database under this spelling; the game's file system ignores letter
// case, so it is the file that was loaded.
constexpr char kDatabaseSaveName[] = "FrontEnd\\ZR9.ds";
constexpr char kSettingsGameName[] = "ZR9Man.ini";

constexpr char kSaveAllChangesCaption[] = "Save all changes";
constexpr char kSavingCaption[] = "Saving...";

// Writing back a database that was read only in part would throw away the rest of the
// player's file.
void RefuseDatabaseReadInPart(const TState& state) {
    if (state.Database.ReadStopped) {
        throw Error("File was read only in part")
            .WithDetail("reading stopped at byte " +
                        std::to_string(state.Database.ReadStopped->Offset) +
                        "; nothing is saved, so that the rest of the file is not lost")
            .InFile(PathToUtf8(ResolveGamePath(state.GameFolder, kDatabaseFile)));
    }
}

// The script with this save's blocks, made before any file is written so that a script the
// save cannot patch stops it while everything is still as it was.
struct TPreparedScript {
    TScript Script;
    TScriptPatch Patch;
};

std::optional<TPreparedScript> PrepareScript(const TState& state, const View& view) {
    if (!FileExists(ResolveGamePath(state.GameFolder, kScriptGameName))) {
        return std::nullopt;
    }
    TPreparedScript prepared{ReadScript(state), BuildScriptPatch(state, view)};
    PatchScript(state, prepared.Script, prepared.Patch);
    return prepared;
}

}  // namespace

TSaveReport SaveAllChanges(TState& state, View& view, const Clock& clock) {
    if (!state.StartupCompleted) {
        throw Error("Nothing saved").WithDetail("the start-up did not complete");
    }
    RefuseDatabaseReadInPart(state);
    // The save looks up many names in the same few folders: each is listed once.
    const FolderListings listings;
    MergeSceneries(state);
    MergeMissions(state);
    const std::optional<TPreparedScript> script = PrepareScript(state, view);

    TSaveReport report;
    SaveDatabase(state.Database, ResolveGamePath(state.GameFolder, kDatabaseSaveName));
    report.Written.push_back(kDatabaseSaveName);
    if (script) {
        WriteScript(state, script->Script, script->Patch);
        report.Written.push_back(std::string(kScriptGameName));
    }
    if (FolderExists(ResolveGamePath(state.GameFolder, kSavesFolder))) {
        for (const std::string& profile : UpdateCareers(state, view, clock)) {
            report.Written.push_back(CareerGameName(profile));
        }
    }
    SaveSettings(state, view);
    report.Written.push_back(kSettingsGameName);
    return report;
}

bool SaveAllChangesClick(TState& state, View& view, const Clock& clock) {
    if (!state.StartupCompleted) {
        return false;
    }
    view.SetSaveAllChangesCaption(kSavingCaption);
    bool saved = false;
    try {
        SaveAllChanges(state, view, clock);
        saved = true;
    } catch (...) {
        view.ShowError(CurrentError());
    }
    view.SetSaveAllChangesCaption(kSaveAllChangesCaption);
    return saved;
}

bool FormClose(const TState& state, View& view) {
    if (!state.StartupCompleted) {
        return false;
    }
    try {
        SaveSettings(state, view);
        return true;
    } catch (...) {
        view.ShowError(CurrentError());
        return false;
    }
}

}  // namespace zr9
