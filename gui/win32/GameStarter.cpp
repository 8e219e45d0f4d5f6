#include "gui/win32/GameStarter.h"

#include <string>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9::win32 {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + PathToUtf8(path) + "\"";
}

}  // namespace

void StartGame(const TDesktopServices& desktop, HWND owner,
               const std::filesystem::path& gameFolder) {
    // The program file as the folder spells it, whatever its letter case.
    const std::filesystem::path program = ResolveGamePath(gameFolder, kGameProgram);
    if (!FileExists(program)) {
        throw Error(std::string(kGameProgram) + " was not found in " + Quoted(gameFolder) +
                    ": the game was not started. Start the game yourself.");
    }
    if (!desktop.Open(owner, program.wstring(), gameFolder.wstring())) {
        throw Error("Windows could not start " + Quoted(program) +
                    ": the game was not started. Start the game yourself.");
    }
}

}  // namespace zr9::win32
