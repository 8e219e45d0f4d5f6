#include "desktop/SaveTexts.h"

#include "app/SaveSummaryText.h"

namespace zr9 {

namespace {

std::vector<std::string> LinesOf(const TSaveSummary& summary) {
    // The window shows the summary's own names: Windows-1252, the game's backslashes.
    const auto asIs = [](const std::string& text) { return text; };
    return SummaryLines(summary, {.Name = asIs, .File = asIs});
}

}  // namespace

std::string SavePreviewText(const TSaveSummary& summary) {
    std::string text;
    for (const std::string& line : LinesOf(summary)) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::string SaveCommandTip(const std::string& tip, const TSaveSummary& summary) {
    const std::vector<std::string> lines = LinesOf(summary);
    std::string text = tip + "\n";
    for (std::size_t index = 0; index < lines.size() && index < kSaveTipLines; ++index) {
        text += "\n" + lines[index];
    }
    if (lines.size() > kSaveTipLines) {
        text += "\n\x85";
    }
    return text;
}

std::string SaveCommandTipFailing(const std::string& tip, const std::string& error) {
    return tip + "\n\nThe save would stop: " + error;
}

}  // namespace zr9
