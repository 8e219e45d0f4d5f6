#include "install/InstallReport.h"

#include "common/ControlCharacters.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

std::string NoteText(const TInstallPlan& plan, const TInstallNote& note) {
    std::string text = plan.Sources.at(note.Source);
    if (!note.Entry.empty()) {
        text += ": \"" + note.Entry + "\"";
    }
    return EscapeControlCharacters(text + " " + note.Why);
}

std::string ItemText(const TInstallItem& item) {
    std::string text = std::string(AddonKindName(item.Kind)) + " " +
                       EscapeControlCharacters(Cp1252ToUtf8(item.Name)) + " -> " +
                       EscapeControlCharacters(GameNameAsPath(Cp1252ToUtf8(item.Target))) + " (" +
                       std::to_string(item.Files.size()) +
                       (item.Files.size() == 1 ? " file" : " files");
    if (item.State == TItemState::AlreadyInstalled) {
        text += ", already installed with the same bytes";
    } else if (item.State == TItemState::Replaces) {
        text += ", the old one kept under ZR9Man-Backups\\Replaced";
    }
    return text + ")";
}

}  // namespace

std::vector<std::string> InstallReportLines(const TInstallOutcome& outcome, bool dryRun) {
    const TInstallPlan& plan = outcome.Plan;
    std::vector<std::string> lines;
    if (outcome.Recovered) {
        lines.push_back(*outcome.Recovered);
    }
    if (!plan.Refused.empty()) {
        lines.emplace_back("Refused, nothing is installed:");
        for (const TInstallNote& note : plan.Refused) {
            lines.push_back("  " + NoteText(plan, note));
        }
    } else {
        lines.emplace_back(dryRun ? "Dry run: nothing is written. Would install:" : "Installed:");
        for (const TInstallItem& item : plan.Items) {
            lines.push_back("  " + ItemText(item));
        }
    }
    if (!plan.PassedOver.empty()) {
        lines.emplace_back("Passed over:");
        for (const TInstallNote& note : plan.PassedOver) {
            lines.push_back("  " + NoteText(plan, note));
        }
    }
    return lines;
}

}  // namespace zr9
