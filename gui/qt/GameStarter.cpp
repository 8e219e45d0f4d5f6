#include "gui/qt/GameStarter.h"

#include <QStandardPaths>
#include <string>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "gui/qt/QtPaths.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9::gui {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + PathToUtf8(path) + "\"";
}

[[noreturn]] void NotStarted(const std::string& why, const std::string& whatToDo) {
    throw Error(why + ": the game was not started. " + whatToDo);
}

void StartWithWine(const TDesktopServices& desktop, const std::filesystem::path& program,
                   const std::filesystem::path& gameFolder, const std::filesystem::path& prefix) {
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
        NotStarted("wine was not found on the PATH",
                   "Install Wine, or start " + PathToUtf8(program.filename()) +
                       " in the Wine prefix " + Quoted(prefix) + " yourself.");
    }
    const bool started =
        desktop.StartProcess({wine,
                              {QtFromPath(program.filename())},
                              QtFromPath(gameFolder),
                              {QStringLiteral("WINEPREFIX=") + QtFromPath(prefix)}});
    if (!started) {
        NotStarted(Quoted(PathFromQt(wine)) + " could not be started to run " +
                       PathToUtf8(program.filename()),
                   "Start the game yourself.");
    }
}

void OpenOnTheDesktop(const TDesktopServices& desktop, const std::filesystem::path& program) {
    if (!desktop.OpenUrl(QUrl::fromLocalFile(QtFromPath(program)))) {
        NotStarted("The desktop could not open " + Quoted(program),
                   "Choose a program to open .exe files with (Wine, for instance), or start the "
                   "game yourself.");
    }
}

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
    if (!FileExists(program)) {
        NotStarted(std::string(kGameProgram) + " was not found in " + Quoted(gameFolder),
                   "Start the game yourself.");
    }
    if (const auto prefix = FindWinePrefix(gameFolder)) {
        StartWithWine(desktop, program, gameFolder, *prefix);
    } else {
        OpenOnTheDesktop(desktop, program);
    }
}

}  // namespace zr9::gui
