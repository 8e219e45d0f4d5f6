#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/GameLaunch.h"
#include "platform/GameLaunchSupport.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

// The first executable file of that name in a folder of the PATH.
std::optional<std::filesystem::path> FindOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    while (!folders.empty()) {
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const std::filesystem::path folder(std::string(folders.substr(0, colon)));
        folders.remove_prefix(std::min(colon + 1, folders.size()));
        if (folder.empty()) {
            continue;
        }
        const std::filesystem::path candidate = folder / name;
        if (FileExists(candidate) && ::access(candidate.c_str(), X_OK) == 0) {
            return std::filesystem::absolute(candidate).lexically_normal();
        }
    }
    return std::nullopt;
}

// Players rarely have .exe files tied to Wine, so inside a Wine prefix the game is started
// with `wine` in that prefix.
TLaunchPlan WithWine(const std::filesystem::path& program, const std::filesystem::path& gameFolder,
                     const std::filesystem::path& prefix) {
    const std::string name = PathToUtf8(program.filename());
    const std::optional<std::filesystem::path> wine = FindOnPath("wine");
    if (!wine) {
        throw Error(NotStartedText("wine was not found on the PATH",
                                   "Install Wine, or start " + name + " in the Wine prefix " +
                                       QuotedPath(prefix) + " yourself."));
    }
    return {TLaunchWay::Wine,
            *wine,
            {program.filename()},
            gameFolder,
            {"WINEPREFIX=" + PathToUtf8(prefix)},
            NotStartedText(QuotedPath(*wine) + " could not be started to run " + name,
                           "Start the game yourself.")};
}

}  // namespace

TLaunchPlan PlanGameLaunch(const std::filesystem::path& gameFolder) {
    const std::filesystem::path program = GameProgramIn(gameFolder);
    if (const auto prefix = FindWinePrefix(gameFolder)) {
        return WithWine(program, gameFolder, *prefix);
    }
    return {TLaunchWay::DesktopOpen,
            program,
            {},
            gameFolder,
            {},
            NotStartedText("The desktop could not open " + QuotedPath(program),
                           "Choose a program to open .exe files with (Wine, for instance), or "
                           "start the game yourself.")};
}

}  // namespace zr9
