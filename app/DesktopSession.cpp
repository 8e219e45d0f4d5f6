#include "app/DesktopSession.h"

#include <cstdio>

#include "app/AddonFreshness.h"
#include "app/SaveAllChanges.h"
#include "app/SavedFiles.h"
#include "app/SelectionHandlers.h"
#include "app/SettingsOnDisk.h"
#include "app/Startup.h"
#include "common/Error.h"
#include "common/GameFiles.h"
#include "ds/BlockFile.h"
#include "ds/DatabaseLayout.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

DesktopSession::DesktopSession(View& view, const Clock& clock) : view_(view), clock_(clock) {}

bool DesktopSession::Start(const std::filesystem::path& folder) {
    const bool started = RunStartup(state_, view_, folder) && state_.StartupCompleted;
    savedChoices_ = Choices();
    settingsKnown_ = SettingsOnDisk(state_);
    if (started) {
        try {
            const auto differ = PartsNotHoldingTheChoice(state_);
            filesDiffer_ = differ && !differ->empty();
        } catch (const Error&) {
            // What cannot be told is not claimed: the status line stays as it was.
        }
    }
    return started;
}

void DesktopSession::Run(const THandler& handler) {
    try {
        handler(state_, view_);
    } catch (...) {
        view_.ShowError(CurrentError());
    }
}

bool DesktopSession::Save() {
    TSaveReport report;
    if (!SaveAllChangesClick(state_, view_, clock_, report)) {
        // The lists show the add-ons as they are now, for the player to choose and save again.
        if (SelectedAddonChanged(state_)) {
            RescanAddons(state_, view_);
        }
        return false;
    }
    const TLocalDateTime at = clock_.Now();
    char line[32];
    std::snprintf(line, sizeof line, "Saved at %02d:%02d:%02d", at.Hour, at.Minute, at.Second);
    savedLine_ = line;
    savedChoices_ = Choices();
    settingsKnown_ = SettingsOnDisk(state_);
    written_ = std::move(report.Written);
    backupsMade_ = report.Plan ? report.Plan->Backups : std::vector<std::string>{};
    filesDiffer_ = false;
    return true;
}

void DesktopSession::Close() {
    // Only after a completed start-up: there is no selection worth remembering before.
    if (state_.StartupCompleted &&
        WriteSettingsAtClose(state_, view_, Choices() != savedChoices_, settingsKnown_)) {
        FormClose(state_, view_);
    }
}

bool DesktopSession::Restore(const TRestorePlanner& plan, const TRestoreAgreement& agree) {
    if (!state_.StartupCompleted) {
        return false;
    }
    try {
        const GameFolderLock lock = GameFolderLock::Take(PathFromUtf8(state_.GameFolder));
        // A plan changes the choices it restores; the player may still say no.
        TState restored = state_;
        TRestorePlan planned = plan(restored, clock_);
        if (!agree(restored, planned)) {
            return false;
        }
        TRestoreReport report;
        CarryOutRestore(restored, planned, report);
        for (const TRestoredFile& file : planned.Files) {
            if (file.GameName == kDatabaseFile) {
                // The next save starts from the database put back, as a start-up would.
                TDsDatabase database;
                LoadDatabase(database, file.Path);
                CheckDatabaseLayout(database);
                restored.Database = std::move(database);
            }
        }
        state_ = std::move(restored);
        if (planned.Settings) {
            savedChoices_ = Choices();
            settingsKnown_ = SettingsOnDisk(state_);
        }
        savedLine_.clear();
        filesDiffer_ = false;  // a restore leaves no note of a save to differ from
        written_ = std::move(report.Written);
        backupsMade_.clear();
    } catch (...) {
        view_.ShowError(CurrentError());
        return false;
    }
    ShowChoices(state_, view_);
    return true;
}

std::string DesktopSession::StatusLine() const {
    return Choices() == savedChoices_ && !filesDiffer_ ? savedLine_ : "Changes not saved yet";
}

std::vector<std::int32_t> DesktopSession::Choices() const {
    std::vector<std::int32_t> choices;
    for (std::int32_t profile = 1; profile <= state_.ProfileCount; ++profile) {
        choices.push_back(state_.Profiles[profile].Selected);
    }
    for (std::int32_t scenery = 1; scenery <= state_.SceneryCount; ++scenery) {
        choices.push_back(state_.Sceneries[scenery].Selected);
    }
    for (std::int32_t mission = 1; mission <= state_.MissionCount; ++mission) {
        choices.push_back(state_.Missions[mission].Selected);
    }
    const TOptions& options = state_.Options;
    for (const bool option :
         {options.SceneryBG, options.WriteKM, options.AdvancedStats, options.BuyAllCarsTracks}) {
        choices.push_back(option ? 1 : 0);
    }
    return choices;
}

}  // namespace zr9
