#pragma once

#include <string>
#include <vector>

#include "install/FoundAddons.h"

namespace zr9 {

// The words of the windows' "Install add-on..." and "Remove add-on" (Windows-1252).

inline constexpr char kRemoveAddonCaption[] = "Remove add-on";
inline constexpr char kInstallAddonCaption[] = "Install add-on";

// Asks before the add-on leaves the game folder, saying where it is kept.
std::string RemoveQuestion(const TFoundAddon& addon);

// The preview of an install (InstallReportLines, UTF-8) as the question asked before writing.
std::string InstallQuestion(const std::vector<std::string>& previewLines);

// An install refused, or one that found nothing to install: the report alone.
std::string InstallReportText(const std::vector<std::string>& lines);

}  // namespace zr9
