#include "app/SavePlan.h"

#include <algorithm>

#include "app/AddonFreshness.h"
#include "app/SavedFiles.h"
#include "app/Settings.h"
#include "app/SettingsText.h"
#include "app/WriteRoles.h"
#include "common/Error.h"
#include "common/GameFiles.h"
#include "ds/BlockFile.h"
#include "ds/DatabaseLayout.h"
#include "merge/MissionMerge.h"
#include "merge/SceneryMerge.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "profiles/CareerFile.h"
#include "profiles/ScriptBlocks.h"
#include "profiles/ScriptPatcher.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

// A file of the game folder that the save replaces, found and checked.
TPlannedFile Planned(const TState& state, std::string gameName, std::string_view foundAs,
                     std::string bytes) {
    std::filesystem::path path =
        ReplaceableFileInside(PathFromUtf8(state.GameFolder), ResolveInGame(state, foundAs));
    const bool changes = !HoldsBytes(path, bytes);
    return {std::move(gameName), std::move(path), std::move(bytes), changes};
}

std::vector<TWrittenFile> WrittenFiles(const TState& state, const TSavePlan& plan) {
    std::vector<TWrittenFile> written = {{plan.Database.GameName, plan.Database.Path, 0}};
    if (plan.Script) {
        written.push_back({plan.Script->GameName, plan.Script->Path, 0});
    }
    for (const TCareerWrite& career : plan.Careers.Writes) {
        const std::string& name = state.Profiles[career.Profile].Name;
        written.push_back({CareerGameName(name), career.Target.File, career.Profile});
        written.push_back(
            {ProfileFileGameName(name, kAddonRowsFileName), career.Target.Rows, career.Profile});
    }
    written.push_back({plan.Settings.GameName, plan.Settings.Path, 0});
    written.push_back({plan.SavedFiles.GameName, plan.SavedFiles.Path, 0});
    return written;
}

}  // namespace

bool WritesAnything(const TSavePlan& plan) {
    return plan.Database.Changes || (plan.Script && plan.Script->Changes) ||
           plan.Settings.Changes ||
           std::any_of(plan.Careers.Writes.begin(), plan.Careers.Writes.end(),
                       [](const TCareerWrite& write) {
                           return write.CareerChanges || write.RecordChanges;
                       });
}

void CheckReadableBack(const TPlannedFile& file, std::uint64_t largest) {
    if (file.Bytes.size() > largest) {
        throw RangeCheckError()
            .WithDetail("the file would be " + std::to_string(file.Bytes.size()) +
                        " bytes, more than the " + std::to_string(largest) +
                        " that ZR9 Manager reads back; select fewer add-ons")
            .InFile(PathToUtf8(file.Path));
    }
}

TSavePlan PlanSave(const TState& state, const Clock& clock) {
    // Before the merges, which could stumble on the values not read.
    RefuseWritingBackReadInPart(state.Database, PathToUtf8(ResolveInGame(state, kDatabaseFile)));
    TSavePlan plan;
    plan.Merged = state.Database;
    MergeSceneries(state, plan.Merged);
    MergeMissions(state, plan.Merged);
    CheckSelectedAddonsUnchanged(state);

    plan.Database = Planned(state, kDatabaseSaveName, kDatabaseFile, {});
    plan.Database.Bytes = WriteBlockFile(plan.Merged, PathToUtf8(plan.Database.Path));
    plan.Database.Changes = !HoldsBytes(plan.Database.Path, plan.Database.Bytes);
    CheckReadableBack(plan.Database);

    if (FileExists(ResolveInGame(state, kScriptFile))) {
        TPatchedScript patched = PatchScript(state, ReadScript(state), BuildScriptPatch(state));
        plan.Script =
            Planned(state, std::string(kScriptFile), kScriptFile, std::move(patched.Bytes));
        plan.ScriptChanges = std::move(patched.Changes);
    }

    plan.CareersFolder = FolderExists(ResolveInGame(state, kSavesFolder));
    if (plan.CareersFolder) {
        plan.Careers = PlanCareerUpdate(state, clock);
    }
    plan.Settings = Planned(state, kSettingsFileName, kSettingsFileName, SettingsText(state));
    std::vector<TSavedFile> saved = {{plan.Database.GameName, plan.Database.Bytes}};
    if (plan.Script) {
        saved.push_back({plan.Script->GameName, plan.Script->Bytes});
    }
    saved.push_back({plan.Settings.GameName, plan.Settings.Bytes});
    plan.SavedFiles = Planned(state, kSavedFilesName, kSavedFilesName, SavedFilesText(saved));
    CheckWritesApart(state, WrittenFiles(state, plan));
    return plan;
}

}  // namespace zr9
