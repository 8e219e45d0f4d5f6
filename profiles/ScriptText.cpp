#include "profiles/ScriptText.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "common/Error.h"
#include "platform/Cp1252.h"

namespace zr9 {

namespace {

constexpr std::string_view kLineEnd{"\r\n"};

std::int64_t CountLines(std::string_view bytes) {
    const auto ends = std::count(bytes.begin(), bytes.end(), '\n');
    return bytes.empty() || bytes.back() != '\n' ? ends + 1 : ends;
}

// Where line `n` (from 1) begins; the script has at least n lines.
std::size_t LineStart(std::string_view bytes, std::int64_t n) {
    std::size_t start = 0;
    for (std::int64_t line = 1; line < n; ++line) {
        start = bytes.find('\n', start) + 1;
    }
    return start;
}

// A marker line as a message shows it: UTF-8, and not the whole of a runaway line.
std::string Quoted(std::string_view marker) {
    constexpr std::size_t kShown = 40;
    const std::string shown = Cp1252ToUtf8(marker.substr(0, kShown));
    return "\"" + shown + (marker.size() > kShown ? "...\"" : "\"");
}

class TScriptWriter {
  public:
    void Line(std::string_view line) {
        bytes_ += line;
        bytes_ += kLineEnd;
        ++lineCount_;
    }
    void Block(const TScriptBlock& block) {
        const std::string marker = std::string(kBlockMarker) + block.Name;
        Line(marker);
        for (std::int64_t n = 1; n <= block.LineCount; ++n) {
            Line(block.Lines[n]);
        }
        Line(marker);
    }

    std::int64_t LineCount() const { return lineCount_; }
    std::string Take() { return std::move(bytes_); }

  private:
    std::string bytes_;
    std::int64_t lineCount_ = 0;
};

struct TPendingInsertion {
    std::int64_t KeptLine = 0;
    std::int32_t Block = 0;
};

}  // namespace

TScript SplitScriptLines(std::string_view bytes, const std::string& file) {
    const std::int64_t lineCount = CountLines(bytes);
    if (lineCount > kMaxScriptLines) {
        throw RangeCheckError()
            .WithDetail("the script has " + std::to_string(lineCount) + " lines; at most " +
                        std::to_string(kMaxScriptLines) + " are read")
            .InFile(file)
            .AtOffset(LineStart(bytes, kMaxScriptLines + 1));
    }
    TScript script;
    script.ScriptLineCount = static_cast<std::int32_t>(lineCount);
    script.ScriptLines.Resize(lineCount);
    std::size_t start = 0;
    for (std::int64_t n = 1; n <= lineCount; ++n) {
        const std::size_t lf = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, lf - start);
        if (lf < bytes.size() && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        script.ScriptLines[n] = line;
        start = lf + 1;
    }
    return script;
}

TPatchedScript PatchScriptLines(const TScript& script, const TScriptPatch& patch,
                                const std::string& file) {
    const auto& lines = script.ScriptLines;
    const std::int32_t count = script.ScriptLineCount;
    TPatchedScript result;
    TScriptWriter out;
    std::optional<TPendingInsertion> pending;
    std::int64_t k = 0;  // kept lines so far
    for (std::int32_t i = 1; i <= count; ++i) {
        ++k;
        // Drop the blocks of the earlier save; one may follow right behind another.
        while (IsMarkerLine(lines[i])) {
            const std::int32_t opened = i;
            do {
                if (++i > count) {
                    throw ReadBeyondEndOfFile()
                        .WithDetail("line " + std::to_string(opened) + " " + Quoted(lines[opened]) +
                                    " opens a block of an earlier save that no marker line "
                                    "closes; the script was left as it is")
                        .InFile(file);
                }
            } while (!IsMarkerLine(lines[i]));
            result.Changes.Removed.push_back(
                {lines[opened].substr(kBlockMarker.size()), i - opened - 1});
            if (++i > count) {
                throw ReadBeyondEndOfFile()
                    .WithDetail("the block " + Quoted(lines[opened]) + " on lines " +
                                std::to_string(opened) + " to " + std::to_string(i - 1) +
                                " ends the script, where the tool never puts one; the script "
                                "was left as it is")
                    .InFile(file);
            }
        }
        const std::string& line = lines[i];
        for (std::int32_t b = 1; b <= patch.ScriptBlockCount; ++b) {
            if (line == patch.ScriptBlocks[b].Anchor) {
                pending = TPendingInsertion{k + patch.ScriptBlocks[b].Offset, b};
            }
        }
        if (pending && pending->KeptLine == k) {
            const TScriptBlock& block = patch.ScriptBlocks[pending->Block];
            out.Block(block);
            result.Changes.Inserted.push_back({block.Name, block.LineCount});
        }
        out.Line(line);
    }
    if (out.LineCount() > kMaxScriptLines) {
        throw RangeCheckError()
            .WithDetail("with the new blocks the script would have " +
                        std::to_string(out.LineCount()) + " lines, more than the " +
                        std::to_string(kMaxScriptLines) + " the next save can read")
            .InFile(file);
    }
    result.Bytes = out.Take();
    return result;
}

}  // namespace zr9
