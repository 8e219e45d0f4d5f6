#include "gui/qt/FolderChoice.h"

#include <QSettings>

#include "gui/qt/QtPaths.h"

namespace zr9::gui {

namespace {

const QString kLastGameFolder = QStringLiteral("LastGameFolder");

}  // namespace

std::optional<std::filesystem::path> ChooseGameFolder(const TDesktopServices& desktop) {
    QSettings settings;
    const QString chosen = desktop.ChooseFolder(settings.value(kLastGameFolder).toString());
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    settings.setValue(kLastGameFolder, chosen);
    return PathFromQt(chosen);
}

}  // namespace zr9::gui
