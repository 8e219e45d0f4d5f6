#include "app/SaveAllChanges.h"

#include "app/SavePlan.h"
#include "app/SavedFiles.h"
#include "app/Settings.h"
#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/GameFolderLock.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

constexpr char kSaveAllChangesCaption[] = "Save all changes";
constexpr char kSavingCaption[] = "Saving...";

// The plan looks up many names in the same few folders: each is listed once. The writes that
// follow create and replace entries there, and resolve their names afresh.
TSavePlan PlanWithListings(TState& state, const Clock& clock) {
    FolderListings listings;
    const LentFolderListings planning(state, listings);
    return PlanSave(state, clock);
}

void Write(const TPlannedFile& file, TSaveReport& report) {
    if (!file.Changes) {
        report.Unchanged.push_back(file.GameName);
        return;
    }
    ReplaceCheckedFile(file.Path, file.Bytes);
    report.Written.push_back(file.GameName);
}

}  // namespace

void SaveAllChanges(TState& state, View& view, const Clock& clock, TSaveReport& report) {
    if (!state.StartupCompleted) {
        throw Error("Nothing saved").WithDetail("the start-up did not complete");
    }
    const GameFolderLock lock = GameFolderLock::Take(PathFromUtf8(state.GameFolder));
    TSavePlan plan = PlanWithListings(state, clock);
    report.Plan = SummaryOf(state, plan);
    for (const TCareerSkip& skipped : plan.Careers.Skipped) {
        view.ShowMessage(skipped.Message, "Warning");
    }
    for (const TCareerWrite& write : plan.Careers.Writes) {
        if (write.RowsRebuilt) {
            view.ShowMessage(*write.RowsRebuilt, "Warning");
        }
    }
    if (plan.Careers.ClockWarning) {
        view.ShowMessage(*plan.Careers.ClockWarning, "Warning");
    }

    // A save that stops part-way leaves the note pending: the next start-up tells that the
    // game's files do not hold the choice.
    const bool writes = WritesAnything(plan);
    if (writes) {
        ReplaceCheckedFile(plan.SavedFiles.Path, PendingSavedFilesText());
    }
    Write(plan.Database, report);
    state.Database = std::move(plan.Merged);
    if (plan.Script) {
        Write(*plan.Script, report);
    }
    WriteCareers(state, plan.Careers, [&report](const std::string& gameName, bool written) {
        (written ? report.Written : report.Unchanged).push_back(gameName);
    });
    Write(plan.Settings, report);
    if (writes || plan.SavedFiles.Changes) {
        ReplaceCheckedFile(plan.SavedFiles.Path, plan.SavedFiles.Bytes);
    }
}

bool SaveAllChangesClick(TState& state, View& view, const Clock& clock) {
    TSaveReport report;
    return SaveAllChangesClick(state, view, clock, report);
}

bool SaveAllChangesClick(TState& state, View& view, const Clock& clock, TSaveReport& report) {
    if (!state.StartupCompleted) {
        return false;
    }
    view.SetSaveAllChangesCaption(kSavingCaption);
    bool saved = false;
    try {
        SaveAllChanges(state, view, clock, report);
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
        const GameFolderLock lock = GameFolderLock::Take(PathFromUtf8(state.GameFolder));
        SaveSettings(state);
        return true;
    } catch (...) {
        view.ShowError(CurrentError());
        return false;
    }
}

}  // namespace zr9
