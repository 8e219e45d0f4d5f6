#include "gui/GameStarter.h"

#include "gui/QtPaths.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"

namespace zr9::gui {

namespace {

constexpr char kGameProgram[] = "ZR9_PC.exe";

}  // namespace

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

void StartGame(const TDesktopServices& desktop, const std::filesystem::path& gameFolder) {
    // The program file as the folder spells it, whatever its letter case.
    const std::filesystem::path program = ResolveGamePath(gameFolder, kGameProgram);
    if (const auto prefix = FindWinePrefix(gameFolder)) {
        desktop.StartProcess({QStringLiteral("wine"),
                              {QtFromPath(program.filename())},
                              QtFromPath(gameFolder),
                              {QStringLiteral("WINEPREFIX=") + QtFromPath(*prefix)}});
    } else {
        desktop.OpenUrl(QUrl::fromLocalFile(QtFromPath(program)));
    }
}

}  // namespace zr9::gui
