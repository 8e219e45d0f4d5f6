#include "desktop/DesktopShell.h"

#include "app/AddonFreshness.h"
#include "app/AddonRemoval.h"
#include "app/InfoPanes.h"
#include "app/SavePlan.h"
#include "app/SaveSummary.h"
#include "app/SelectionHandlers.h"
#include "common/Error.h"
#include "desktop/AddonTexts.h"
#include "desktop/SaveTexts.h"
#include "install/AddonInstall.h"
#include "install/InstallReport.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "state/ListLines.h"

namespace zr9 {

namespace {

// The add-on on a line of the scenery or mission list, by the name the folder knows it by;
// none on a line of the game's own sceneries or past the end.
std::optional<TFoundAddon> AddonOnLine(const TState& state, TListId list, int line) {
    std::string name;
    if (list == TListId::CLBSceneries) {
        const TItemRef scenery = SceneryOnLine(line);
        if (line < 0 || !scenery.Addon || scenery.Number < 1 ||
            scenery.Number > state.SceneryCount) {
            return std::nullopt;
        }
        name = state.Sceneries[scenery.Number].Folder;
    } else if (list == TListId::CLBMissions) {
        const int mission = MissionOnLine(line);
        if (line < 0 || mission < 1 || mission > state.MissionCount) {
            return std::nullopt;
        }
        name = state.Missions[mission].FileName;
    } else {
        return std::nullopt;
    }
    return FindAddonByName(state.GameFolder, Cp1252ToUtf8(name));
}

}  // namespace

DesktopShell::DesktopShell(View& view, ShellWindows& windows, const Clock& clock,
                           TCommandTable commands)
    : windows_(windows), clock_(clock), session_(view, clock), commands_(std::move(commands)) {}

bool DesktopShell::Start(const std::filesystem::path& folder) {
    if (!session_.Start(folder)) {
        windows_.CloseMainWindow();
        return false;
    }
    ShowStatus();
    return true;
}

void DesktopShell::RunCommand(std::size_t index) {
    if (index < commands_.size() && commands_[index].Run) {
        commands_[index].Run(*this);
    }
}

void DesktopShell::LinePicked(TListId list, int line) {
    switch (list) {
        case TListId::CLBSceneries:
            Run([line](TState& state, View& view) { CLBSceneriesClick(state, view, line); });
            break;
        case TListId::LBTracks: {
            const int scenery = windows_.PickedLine(TListId::CLBSceneries);
            Run([scenery, line](TState& state, View& view) {
                LBTracksClick(state, view, scenery, line);
            });
            break;
        }
        case TListId::CLBMissions:
            Run([line](TState& state, View& view) { CLBMissionsClick(state, view, line); });
            break;
        case TListId::CBCars:
            Run([line](TState& state, View& view) { CBCarsChange(state, view, line); });
            break;
        case TListId::CLBProfiles:
        case TListId::ListCars2:
            break;  // picking a profile or a line of the car menu shows nothing
    }
}

void DesktopShell::LineToggled(TListId list, int line, bool checked) {
    void (*clickCheck)(TState&, View&, int, bool) = nullptr;
    switch (list) {
        case TListId::CLBSceneries:
            clickCheck = CLBSceneriesClickCheck;
            break;
        case TListId::CLBMissions:
            clickCheck = CLBMissionsClickCheck;
            break;
        case TListId::CLBProfiles:
            clickCheck = CLBProfilesClickCheck;
            break;
        case TListId::CBCars:
        case TListId::ListCars2:
        case TListId::LBTracks:
            return;  // no check marks
    }
    Run([clickCheck, line, checked](TState& state, View& view) {
        clickCheck(state, view, line, checked);
    });
    ShowSaveTip();
}

void DesktopShell::OptionToggled(TOptionBox box, bool checked) {
    Run([box, checked](TState& state, View& view) { OptionBoxClick(state, view, box, checked); });
    ShowSaveTip();
}

void DesktopShell::Close() {
    session_.Close();
}

void DesktopShell::Run(const DesktopSession::THandler& handler) {
    session_.Run(handler);
    // Handlers change check marks without the lists telling.
    ShowStatus();
}

bool DesktopShell::Save() {
    const bool saved = session_.Save();
    ShowStatus();
    ShowSaveTip();
    return saved;
}

void DesktopShell::SaveAndRun() {
    Run([this](TState& state, View&) {
        if (Save()) {
            windows_.Launch(PlanGameLaunch(PathFromUtf8(state.GameFolder)));
            windows_.CloseMainWindow();
        }
    });
}

void DesktopShell::SelectAll(bool selected) {
    const TPage page = windows_.CurrentPage();
    Run([page, selected](TState& state, View& view) { ScAllClick(state, view, page, selected); });
    ShowSaveTip();
}

void DesktopShell::Preview() {
    Run([this](const TState& state, View&) {
        const TSavePlan plan = PlanSave(state, clock_);
        windows_.ShowLines(SavePreviewText(SummaryOf(state, plan)), kPreviewCaption);
    });
}

void DesktopShell::ShowSaveTip() {
    if (!State().StartupCompleted) {
        return;
    }
    for (std::size_t index = 0; index < commands_.size(); ++index) {
        const TCommand& command = commands_[index];
        if (command.Name != "SaveAllChanges") {
            continue;
        }
        try {
            const TSavePlan plan = PlanSave(State(), clock_);
            windows_.SetCommandTip(index, SaveCommandTip(command.Tip, SummaryOf(State(), plan)));
        } catch (const Error& error) {
            windows_.SetCommandTip(index, SaveCommandTipFailing(command.Tip, error.what()));
        }
    }
}

void DesktopShell::ShowAbout() {
    windows_.ShowAboutBox(AboutTexts());
}

void DesktopShell::ShowBackups() {
    backupsProfile_.reset();
    ShowBackupList();
}

void DesktopShell::ShowCareerBackups() {
    const int line = windows_.PickedLine(TListId::CLBProfiles);
    const int profile = ProfileOnLine(line);
    if (line < 0 || profile > State().ProfileCount) {
        return;
    }
    backupsProfile_ = State().Profiles[profile].Name;
    ShowBackupList();
}

void DesktopShell::RestoreBackup(int line) {
    if (line < 0 || static_cast<std::size_t>(line) >= backupsShown_.size()) {
        return;
    }
    const TBackupEntry backup = backupsShown_[static_cast<std::size_t>(line)];
    const bool restored = session_.Restore(
        [&backup](TState& state, const Clock& clock) {
            return PlanRestoreFrom(state, backup, clock);
        },
        [this](const TState& state, const TRestorePlan& plan) {
            return windows_.AskYesNo(RestoreQuestion(state, plan), kRestoreQuestionCaption);
        });
    if (restored) {
        ShowStatus();
        ShowSaveTip();
        ShowBackupList();
    }
}

void DesktopShell::RemoveAddon(TListId list) {
    const int line = windows_.PickedLine(list);
    Run([this, list, line](TState& state, View& view) {
        const std::optional<TFoundAddon> addon = AddonOnLine(state, list, line);
        if (!addon) {
            return;
        }
        RefuseIfSelected(state.GameFolder, *addon);
        if (!windows_.AskYesNo(RemoveQuestion(*addon), kRemoveAddonCaption)) {
            return;
        }
        RemoveAddons(state.GameFolder, {Cp1252ToUtf8(addon->Name)}, false, clock_);
        RescanAddons(state, view);
    });
}

void DesktopShell::InstallAddon(TAddonSourceKind kind) {
    const std::optional<std::string> source = kind == TAddonSourceKind::ZipArchive
                                                  ? windows_.ChooseAddonArchive()
                                                  : windows_.ChooseAddonFolder();
    if (source) {
        InstallSource(*source);
    }
}

void DesktopShell::InstallSource(const std::string& source) {
    Run([this, &source](TState& state, View& view) {
        const std::vector<std::string> sources{source};
        const TInstallOutcome preview =
            InstallAddons(state.GameFolder, sources, {.DryRun = true}, clock_);
        const std::vector<std::string> lines = InstallReportLines(preview, true);
        if (!preview.Plan.Refused.empty() || preview.Plan.Items.empty()) {
            view.ShowMessage(InstallReportText(lines), kInstallAddonCaption);
            return;
        }
        if (!windows_.AskYesNo(InstallQuestion(lines), kInstallAddonCaption)) {
            return;
        }
        const TInstallOutcome outcome = InstallAddons(state.GameFolder, sources, {}, clock_);
        if (!outcome.Plan.Refused.empty()) {
            // The source changed since the preview.
            view.ShowMessage(InstallReportText(InstallReportLines(outcome, false)),
                             kInstallAddonCaption);
        }
        RescanAddons(state, view);
    });
}

void DesktopShell::ShowBackupList() {
    Run([this](TState& state, View&) {
        backupsShown_ = BackupsListed(state, backupsProfile_);
        windows_.ShowBackups(BackupsContent(backupsShown_, backupsProfile_));
    });
}

void DesktopShell::ShowStatus() {
    windows_.ShowSaveStatus(session_.StatusLine(),
                            FilesWrittenTip(session_.FilesWritten(), session_.BackupsMade()));
    for (std::size_t index = 0; index < commands_.size(); ++index) {
        if (commands_[index].Enabled) {
            windows_.EnableCommand(index, commands_[index].Enabled(session_.State()));
        }
    }
}

}  // namespace zr9
