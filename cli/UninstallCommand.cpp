#include "cli/UninstallCommand.h"

#include <iostream>
#include <memory>

#include "app/AddonRemoval.h"
#include "app/Startup.h"
#include "cli/ErrorReport.h"
#include "cli/SaveCommand.h"
#include "common/ControlCharacters.h"
#include "common/Error.h"
#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9::cli {

int RunUninstall(const std::filesystem::path& folder, const TUninstallRequest& request) {
    try {
        const std::string gameFolder = MakeGameFolder(PathToUtf8(FindGameFolder(folder)));
        for (const TRemoval& removal :
             RemoveAddons(gameFolder, request.Names, request.AndSave, SystemClock())) {
            std::cout << EscapeControlCharacters(
                             "Removed " + GameNameAsPath(Cp1252ToUtf8(removal.Addon.Target)) +
                             " to " + GameNameAsPath(Cp1252ToUtf8(removal.Backup)))
                      << "\n";
        }
    } catch (const Error& error) {
        PrintError(error.what());
        return 1;
    }
    // The save rebuilds the game's files from the add-ons that are left.
    return request.AndSave ? RunSave(folder, {}) : 0;
}

TVerb AddUninstallVerb(CLI::App& app, const TCommonOptions& common) {
    auto request = std::make_shared<TUninstallRequest>();
    CLI::App* command = app.add_subcommand(
        "uninstall",
        "Take add-ons out into ZR9Man-Backups\\Removed (a scenery, car or mission, by name)");
    command->add_option("NAME", request->Names, "The add-on's folder or mission file")->required();
    command->add_flag("--and-save", request->AndSave,
                      "Take out a selected scenery or mission too, then save all changes "
                      "without it");
    return {command, "zr9man-cli uninstall alps",
            [request, &common] { return RunUninstall(common.StartFolder(), *request); }};
}

}  // namespace zr9::cli
