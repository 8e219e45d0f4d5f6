#include "cli/RestoreCommand.h"

#include <iostream>
#include <memory>
#include <optional>

#include "app/Restore.h"
#include "cli/CliStartup.h"
#include "common/ControlCharacters.h"
#include "common/Error.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"

namespace zr9::cli {

namespace {

void PrintLine(const std::string& utf8, std::ostream& out) {
    out << EscapeControlCharacters(utf8) << "\n";
}

void PrintPlan(const TState& state, const TRestorePlan& plan, std::ostream& out) {
    out << "Dry run: nothing is written.\n";
    for (const TRestoredFile& file : plan.Files) {
        PrintLine("Would restore " + GameNameAsPath(Cp1252ToUtf8(file.GameName)) + " from " +
                      GameNameAsPath(Cp1252ToUtf8(file.FromGameName)) +
                      (file.KeptAsGameName.empty()
                           ? ""
                           : ", keeping the file replaced as " +
                                 GameNameAsPath(Cp1252ToUtf8(file.KeptAsGameName))),
                  out);
    }
    for (const TCareerWrite& write : plan.Careers.Writes) {
        PrintLine(
            "Would rebuild " +
                GameNameAsPath(Cp1252ToUtf8(CareerGameName(state.Profiles[write.Profile].Name))) +
                " without add-on rows",
            out);
    }
    if (plan.Settings) {
        PrintLine("Would write " + GameNameAsPath(plan.Settings->GameName) +
                      " with every add-on and script option unchecked",
                  out);
    }
}

void ShowWarnings(const TRestorePlan& plan, PlainView& view) {
    for (const TCareerSkip& skipped : plan.Careers.Skipped) {
        view.ShowMessage(skipped.Message, "Warning");
    }
    for (const TCareerWrite& write : plan.Careers.Writes) {
        if (write.RowsRebuilt) {
            view.ShowMessage(*write.RowsRebuilt, "Warning");
        }
    }
}

}  // namespace

RestoreCommand::RestoreCommand(CLI::App& app)
    : command_(app.add_subcommand("restore", "Put back what a backup holds")) {
    command_->require_subcommand(1);
    originals_ = command_->add_subcommand(
        "originals",
        "Put back the database and the menu script as they were before ZR9 Manager first "
        "changed them, uncheck every add-on and rebuild the careers without add-on rows");
    originals_->add_flag("--dry-run", dryRun_, "Show what would be restored, and write nothing");
    career_ = command_->add_subcommand("career", "Put back a profile's career from a backup");
    career_->add_option("PROFILE", profile_, "A profile folder under ZR9-Saves")->required();
    CLI::Option* backup =
        career_->add_option("BACKUP", backup_, "A career backup in the profile's folder");
    CLI::Option* latest = career_->add_flag("--latest", latest_, "The newest career backup");
    backup->excludes(latest);
    career_->add_flag("--dry-run", dryRun_, "Show what would be restored, and write nothing");
    file_ = command_->add_subcommand(
        "file", "Put back the database or the menu script from a backup a restore kept");
    file_
        ->add_option("BACKUP", backup_,
                     "A backup such as \"FrontEnd/ZR9 2027-01-01 18-00-00.bak\", or its name")
        ->required();
    file_->add_flag("--dry-run", dryRun_, "Show what would be restored, and write nothing");
    career_->callback([backup, latest] {
        if (backup->count() == 0 && latest->count() == 0) {
            throw CLI::RequiredError("BACKUP or --latest");
        }
    });
}

int RestoreCommand::Run(const std::filesystem::path& folder) const {
    TState state;
    PlainView view;
    std::optional<GameFolderLock> lock;
    // The one-time backups are what `restore originals` puts back: the start-up makes none.
    const bool started = dryRun_ ? StartUp(state, view, folder, TStartupWrites::None)
                                 : StartUpToWrite(state, view, folder, lock, TStartupWrites::None);
    if (!started) {
        return 1;
    }
    const SystemClock clock;
    TRestoreReport report;
    std::optional<Error> failure;
    try {
        TRestorePlan plan =
            originals_->parsed() ? PlanRestoreOriginals(state, clock)
            : file_->parsed()
                ? PlanRestoreFile(state, backup_, clock)
                : PlanRestoreCareer(state, Utf8ToCp1252Lossy(profile_),
                                    latest_ ? std::nullopt : std::optional(backup_), clock);
        ShowWarnings(plan, view);
        if (dryRun_) {
            PrintPlan(state, plan, std::cout);
            return 0;
        }
        CarryOutRestore(state, plan, report);
    } catch (...) {
        failure = CurrentError();
    }
    for (const std::string& kept : report.Kept) {
        PrintLine("Kept " + GameNameAsPath(Cp1252ToUtf8(kept)), std::cout);
    }
    for (const std::string& file : report.Written) {
        PrintLine("Wrote " + GameNameAsPath(Cp1252ToUtf8(file)), std::cout);
    }
    if (failure) {
        view.ShowError(*failure);
        return 1;
    }
    return 0;
}

TVerb AddRestoreVerb(CLI::App& app, const TCommonOptions& common) {
    auto verb = std::make_shared<const RestoreCommand>(app);
    return {verb->Command(), "zr9man-cli restore career Yara --latest --dry-run",
            [verb, &common] { return verb->Run(common.StartFolder()); }};
}

}  // namespace zr9::cli
