#include <CLI/CLI.hpp>
#include <optional>
#include <vector>

#include "cli/BackupsCommand.h"
#include "cli/DumpCommand.h"
#include "cli/ErrorReport.h"
#include "cli/FindGamesCommand.h"
#include "cli/InstallCommand.h"
#include "cli/InstalledCommand.h"
#include "cli/ListCommand.h"
#include "cli/RestoreCommand.h"
#include "cli/SaveCommand.h"
#include "cli/SelectCommand.h"
#include "cli/UninstallCommand.h"
#include "cli/Usage.h"
#include "cli/Verb.h"
#include "common/Error.h"
#include "platform/CommandLine.h"

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"ZR9 Manager from the command line: add-ons for Zyrax 9"};
    // Options begin with "-" on every system: "/games/Zyrax 9" is a folder, not an option.
    app.allow_windows_style_options(false);
    app.require_subcommand(0, 1);
    zr9::cli::TCommonOptions common;
    common.GameFolderOption =
        app.add_option("-C", common.GameFolder, "The game folder (default: the current folder)")
            ->type_name("DIR");

    const std::vector<zr9::cli::TVerb> verbs = {
        zr9::cli::AddDumpVerb(app, common),         zr9::cli::AddListVerb(app, common),
        zr9::cli::AddSelectVerb(app, common, true), zr9::cli::AddSelectVerb(app, common, false),
        zr9::cli::AddSaveVerb(app, common),         zr9::cli::AddFindGamesVerb(app, common),
        zr9::cli::AddBackupsVerb(app, common),      zr9::cli::AddRestoreVerb(app, common),
        zr9::cli::AddInstallVerb(app, common),      zr9::cli::AddInstalledVerb(app, common),
        zr9::cli::AddUninstallVerb(app, common),
    };
    zr9::cli::DescribeProgram(app, verbs);

    zr9::UseUtf8StandardStreams();
    zr9::CommandLine arguments(argc, argv);
    if (const std::optional<int> status =
            zr9::cli::ParseCommandLine(app, arguments.Count(), arguments.Values())) {
        return *status;
    }
    for (const zr9::cli::TVerb& verb : verbs) {
        if (verb.Command->parsed()) {
            return verb.Run();
        }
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
