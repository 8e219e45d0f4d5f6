#include "cli/InstalledCommand.h"

#include <iostream>
#include <memory>

#include "app/Startup.h"
#include "cli/ErrorReport.h"
#include "cli/JsonText.h"
#include "common/ControlCharacters.h"
#include "common/Error.h"
#include "install/AddonInstall.h"
#include "install/InstalledAddons.h"
#include "platform/Cp1252.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9::cli {

int RunInstalled(const std::filesystem::path& folder, const TInstalledRequest& request) {
    try {
        const std::string gameFolder = MakeGameFolder(PathToUtf8(FindGameFolder(folder)));
        {
            // An install killed part-way is finished or rolled back before anything is listed.
            const GameFolderLock lock = GameFolderLock::Take(PathFromUtf8(gameFolder));
            if (const auto recovered = RecoverInterruptedInstall(gameFolder)) {
                std::cerr << *recovered << "\n";
            }
        }
        const std::vector<TInstalledAddon> addons = ListInstalledAddons(gameFolder);
        if (request.Json) {
            Json list = Json::array();
            for (const TInstalledAddon& a : addons) {
                Json line = {{"kind", AddonKindName(a.Addon.Kind)},
                             {"name", JsonText(a.Addon.Name)},
                             {"target", JsonText(a.Addon.Target)},
                             {"installed", a.When ? Json(*a.When) : Json()}};
                line["source"] = a.Source ? Json({{"name", a.Source->Name},
                                                  {"size", a.Source->Size},
                                                  {"sha256", a.Source->Sha256}})
                                          : Json();
                list.push_back(line);
            }
            std::cout << list.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
            return 0;
        }
        for (const TInstalledAddon& a : addons) {
            std::string line = std::string(AddonKindName(a.Addon.Kind)) + " " +
                               GameNameAsPath(Cp1252ToUtf8(a.Addon.Target));
            if (a.When && a.Source) {
                line += ": installed " + *a.When + " from " + a.Source->Name + " (" +
                        std::to_string(a.Source->Size) + " bytes, SHA-256 " + a.Source->Sha256 +
                        ")";
            } else {
                line += ": found, not installed by ZR9 Manager";
            }
            std::cout << EscapeControlCharacters(line) << "\n";
        }
        return 0;
    } catch (const Error& error) {
        PrintError(error.what());
        return 1;
    }
}

TVerb AddInstalledVerb(CLI::App& app, const TCommonOptions& common) {
    auto request = std::make_shared<TInstalledRequest>();
    CLI::App* command =
        app.add_subcommand("installed", "List the add-ons with where and when each was installed");
    command->add_flag("--json", request->Json, "Print one JSON array");
    return {command, "zr9man-cli installed --json",
            [request, &common] { return RunInstalled(common.StartFolder(), *request); }};
}

}  // namespace zr9::cli
