#include "gui/qt/QtPaths.h"

#include "platform/PathText.h"

namespace zr9::gui {

std::filesystem::path PathFromQt(const QString& text) {
    return PathFromUtf8(text.toStdString());
}

QString QtFromPath(const std::filesystem::path& path) {
    return QString::fromStdString(PathToUtf8(path));
}

}  // namespace zr9::gui
