#pragma once

#include <QString>
#include <filesystem>

namespace zr9::gui {

// Paths and Qt's texts, through UTF-8 and the platform layer's conversion on each system: the
// same bytes as the local encoding on Linux, the wide names on Windows.
std::filesystem::path PathFromQt(const QString& text);
QString QtFromPath(const std::filesystem::path& path);

}  // namespace zr9::gui
