#include "cli/FindGamesCommand.h"

#include <iostream>
#include <memory>

#include "app/GameFolderSearch.h"
#include "cli/ErrorReport.h"
#include "cli/JsonText.h"
#include "common/ControlCharacters.h"
#include "platform/PathText.h"

namespace zr9::cli {

int RunFindGames(const std::filesystem::path& startFolder, bool json) {
    const TGameFolderSearch search =
        SearchGameFolders(std::filesystem::absolute(startFolder), DiscoveryEnvironmentOfProcess());
    if (search.Stopped) {
        PrintWarning("the search stopped after looking at " +
                     std::to_string(search.FoldersLookedAt) +
                     " folders; a game folder it did not reach can be named with -C");
    }
    if (json) {
        Json folders = Json::array();
        for (const std::filesystem::path& folder : search.Folders) {
            folders.push_back(PathToUtf8(folder));
        }
        std::cout << Json{{"gameFolders", folders}}.dump() << "\n";
    } else {
        for (const std::filesystem::path& folder : search.Folders) {
            std::cout << EscapeControlCharacters(PathToUtf8(folder)) << "\n";
        }
    }
    if (search.Folders.empty()) {
        PrintError("no game folder found: none holds \"FrontEnd\\zr9.ds\"");
        return 1;
    }
    return 0;
}

TVerb AddFindGamesVerb(CLI::App& app, const TCommonOptions& common) {
    auto json = std::make_shared<bool>(false);
    CLI::App* command = app.add_subcommand(
        "find-games",
        "Print the game folders found: the current folder or -C, Wine prefixes, Steam "
        "libraries and Proton prefixes, Lutris, Bottles, Heroic");
    command->add_flag("--json", *json, "Print one JSON object");
    return {command, "zr9man-cli find-games",
            [&common, json] { return RunFindGames(common.StartFolder(), *json); }};
}

}  // namespace zr9::cli
