#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/GameFiles.h"
#include "common/OneBased.h"

namespace zr9 {

// The game's menu script, as the game names it.

inline constexpr std::int32_t kMaxScriptLines = 32000;
inline constexpr std::int32_t kMaxScriptBlocks = 1024;
inline constexpr std::int32_t kMaxBlockLines = 2048;

// Opens and closes every block the tool adds, followed by the block's name: "//~DrivenKM".
inline constexpr std::string_view kBlockMarker{"//~"};

// A marker line of an earlier save: longer than the marker itself.
inline bool IsMarkerLine(std::string_view line) {
    return line.size() > kBlockMarker.size() && line.starts_with(kBlockMarker);
}

// The lines of the script as read, without their line ends (Windows-1252).
struct TScript {
    OneBased<std::string> ScriptLines;  // room for exactly ScriptLineCount lines
    std::int32_t ScriptLineCount = 0;
};

// One block of lines the tool adds to the script.
struct TScriptBlock {
    std::string Name;    // written in both marker lines
    std::string Anchor;  // a whole script line that locates the block
    // The block goes in front of the kept line that many lines after the anchor; 1 puts it
    // directly behind the anchor.
    std::uint16_t Offset = 0;
    std::uint16_t LineCount = 0;
    OneBased<std::string> Lines;  // room for exactly LineCount lines
};

// The blocks of one save, in the order they were built.
struct TScriptPatch {
    OneBased<TScriptBlock> ScriptBlocks{kMaxScriptBlocks};
    std::int32_t ScriptBlockCount = 0;
};

// One block as the save removes or inserts it.
struct TScriptBlockChange {
    std::string Name;
    std::int32_t LineCount = 0;  // the lines between its markers
    bool operator==(const TScriptBlockChange&) const = default;
};

// What patching a script changes: the blocks of the earlier save it drops and the blocks it
// inserts, each in script order.
struct TScriptChanges {
    std::vector<TScriptBlockChange> Removed;
    std::vector<TScriptBlockChange> Inserted;
    bool operator==(const TScriptChanges&) const = default;
};

}  // namespace zr9
