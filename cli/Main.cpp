#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "cli/DumpCommand.h"
#include "cli/ErrorReport.h"
#include "cli/InstallCommand.h"
#include "cli/InstalledCommand.h"
#include "cli/ListCommand.h"
#include "cli/SaveCommand.h"
#include "cli/SelectCommand.h"
#include "cli/UninstallCommand.h"
#include "common/Error.h"
#include "platform/CommandLine.h"
#include "platform/PathText.h"

namespace {

// The flags that `select` and `unselect` share.
void AddSelectionFlags(CLI::App& command, zr9::cli::TSelectionRequest& request) {
    command.add_option("--profile", request.Profiles, "A profile folder under ZR9-Saves")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--scenery", request.Sceneries, "An add-on folder under AddOns/Sceneries")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--mission", request.Missions, "A mission file under AddOns/Missions")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_option("--option", request.Options, "SceneryBG, WriteKM or AdvancedStats")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    command.add_flag("--all-sceneries", request.AllSceneries, "Every add-on scenery");
    command.add_flag("--all-missions", request.AllMissions, "Every add-on mission");
}

int Run(int argc, char** argv) {
    CLI::App app{"ZR9 Manager from the command line: add-ons for Zyrax 9"};
    // Options begin with "-" on every system: "/games/Zyrax 9" is a folder, not an option.
    app.allow_windows_style_options(false);
    app.require_subcommand(1);
    std::string gameFolder = ".";
    app.add_option("-C", gameFolder, "The game folder (default: the current folder)");

    std::string dumpFile;
    bool dumpJson = false;
    CLI::App* dump = app.add_subcommand("dump",
                                        "Print a file of the block format "
                                        "(database, career, car file)");
    dump->add_option("FILE", dumpFile, "The file to print")->required();
    dump->add_flag("--json", dumpJson, "Print one JSON object");

    bool listJson = false;
    CLI::App* list = app.add_subcommand(
        "list", "Start up in the game folder and print the profiles, cars, sceneries and missions");
    list->add_flag("--json", listJson, "Print one JSON object");

    zr9::cli::TSelectionRequest toSelect;
    CLI::App* select = app.add_subcommand(
        "select", "Check profiles, add-ons and script options; writes only the settings file");
    AddSelectionFlags(*select, toSelect);
    zr9::cli::TSelectionRequest toUnselect;
    CLI::App* unselect = app.add_subcommand(
        "unselect", "Uncheck profiles, add-ons and script options; writes only the settings file");
    AddSelectionFlags(*unselect, toUnselect);

    zr9::cli::TSaveRequest saveRequest;
    CLI::App* save = app.add_subcommand(
        "save",
        "Save all changes: the selected add-ons into the database, the menu script, the "
        "careers of the selected profiles and the settings");
    save->add_flag("--no-buy-all", saveRequest.NoBuyAll,
                   "Do not mark every car and track as bought in the careers");
    save->add_flag("--dry-run", saveRequest.DryRun,
                   "Show what the save would change, and write nothing");

    zr9::cli::TInstallRequest installRequest;
    CLI::App* install = zr9::cli::AddInstallCommand(app, installRequest);
    zr9::cli::TInstalledRequest installedRequest;
    CLI::App* installed = zr9::cli::AddInstalledCommand(app, installedRequest);
    zr9::cli::TUninstallRequest uninstallRequest;
    CLI::App* uninstall = zr9::cli::AddUninstallCommand(app, uninstallRequest);

    zr9::UseUtf8StandardStreams();
    try {
        zr9::CommandLine arguments(argc, argv);
        app.parse(arguments.Count(), arguments.Values());
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }
    if (dump->parsed()) {
        return zr9::cli::RunDump(zr9::PathFromUtf8(dumpFile), dumpJson);
    }
    if (list->parsed()) {
        return zr9::cli::RunList(zr9::PathFromUtf8(gameFolder), listJson);
    }
    if (select->parsed()) {
        return zr9::cli::RunSelect(zr9::PathFromUtf8(gameFolder), toSelect, true);
    }
    if (unselect->parsed()) {
        return zr9::cli::RunSelect(zr9::PathFromUtf8(gameFolder), toUnselect, false);
    }
    if (save->parsed()) {
        return zr9::cli::RunSave(zr9::PathFromUtf8(gameFolder), saveRequest);
    }
    if (install->parsed()) {
        return zr9::cli::RunInstall(zr9::PathFromUtf8(gameFolder), installRequest);
    }
    if (installed->parsed()) {
        return zr9::cli::RunInstalled(zr9::PathFromUtf8(gameFolder), installedRequest);
    }
    if (uninstall->parsed()) {
        return zr9::cli::RunUninstall(zr9::PathFromUtf8(gameFolder), uninstallRequest);
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever the commands did not report themselves ends the tool with a message, never with
    // a signal.
    try {
        return Run(argc, argv);
    } catch (...) {
        zr9::cli::PrintError(zr9::CurrentError().what());
        return 1;
    }
}
