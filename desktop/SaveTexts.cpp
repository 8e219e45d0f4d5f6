#include "desktop/SaveTexts.h"

#include "app/SaveSummaryText.h"
#include "common/ControlCharacters.h"
#include "platform/Cp1252.h"

namespace zr9 {

namespace {

std::vector<std::string> LinesOf(const TSaveSummary& summary) {
    // The window shows the summary's own names, in Windows-1252 with the game's backslashes;
    // a line break in a name would forge a line.
    const auto escaped = [](const std::string& cp1252) {
        return Utf8ToCp1252Lossy(EscapeControlCharacters(Cp1252ToUtf8(cp1252)));
    };
    return SummaryLines(summary, {.Name = escaped, .File = escaped});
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
