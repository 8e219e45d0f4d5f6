#include "app/SaveAllChanges.h"

#include "app/SavePlan.h"
#include "app/Settings.h"
#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"

namespace zr9 {

namespace {

constexpr char kSaveAllChangesCaption[] = "Save all changes";
constexpr char kSavingCaption[] = "Saving...";

void Write(const TPlannedFile& file, TSaveReport& report) {
    ReplaceCheckedFile(file.Path, file.Bytes);
    report.Written.push_back(file.GameName);
}

}  // namespace

void SaveAllChanges(TState& state, View& view, const Clock& clock, TSaveReport& report) {
    if (!state.StartupCompleted) {
        throw Error("Nothing saved").WithDetail("the start-up did not complete");
    }
    const GameFolderLock lock = GameFolderLock::Take(PathFromUtf8(state.GameFolder));
    // The save looks up many names in the same few folders: each is listed once.
    const FolderListings listings;
    TSavePlan plan = PlanSave(state, clock);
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

    Write(plan.Database, report);
    state.Database = std::move(plan.Merged);
    if (plan.Script) {
        Write(*plan.Script, report);
    }
    WriteCareers(state, plan.Careers, [&report](const std::string& profile) {
        report.Written.push_back(CareerGameName(profile));
    });
    Write(plan.Settings, report);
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
