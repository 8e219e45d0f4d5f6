#include "platform/GameLaunch.h"

#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/FileSystem.h"
#include "platform/GameLaunchSupport.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

std::string QuotedPath(const std::filesystem::path& path) {
    return "\"" + PathToUtf8(path) + "\"";
}

std::string NotStartedText(const std::string& why, const std::string& whatToDo) {
    return why + ": the game was not started. " + whatToDo;
}

std::filesystem::path GameProgramIn(const std::filesystem::path& gameFolder) {
    // The program file as the folder spells it, whatever its letter case.
    const std::filesystem::path program = ResolveGamePath(gameFolder, kGameProgram);
    if (!FileExists(program)) {
        throw Error(NotStartedText(
            std::string(kGameProgram) + " was not found in " + QuotedPath(gameFolder),
            "Start the game yourself."));
    }
    return program;
}

std::optional<std::filesystem::path> FindWinePrefix(const std::filesystem::path& gameFolder) {
    std::filesystem::path folder = std::filesystem::absolute(gameFolder).lexically_normal();
    if (!folder.has_filename()) {
        folder = folder.parent_path();  // the game folder ends in a separator
    }
    for (; !folder.empty(); folder = folder.parent_path()) {
        if (FolderExists(folder / "drive_c") && FileExists(folder / "system.reg")) {
            return folder;
        }
        if (folder == folder.root_path()) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace zr9
