#include "desktop/AddonTexts.h"

#include "platform/Cp1252.h"

namespace zr9 {

std::string RemoveQuestion(const TFoundAddon& addon) {
    return "Take the " + std::string(AddonKindName(addon.Kind)) + " \"" + addon.Name +
           "\" out of the game folder?\n\n" + addon.Target +
           " is moved whole to ZR9Man-Backups\\Removed\\<date and time>\\; nothing is deleted.";
}

std::string InstallReportText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += Utf8ToCp1252Lossy(line) + "\n";
    }
    return text;
}

std::string InstallQuestion(const std::vector<std::string>& previewLines) {
    return InstallReportText(previewLines) + "\nInstall now?";
}

}  // namespace zr9
