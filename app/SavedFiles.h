#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/State.h"

namespace zr9 {

// The tool's note, in the game folder, of what its last save left in the database, the menu
// script and the settings (their sizes and checksums): a start-up tells from it, without
// planning a save, whether the game's files still hold the remembered choice.
inline constexpr char kSavedFilesName[] = "ZR9Man.saved";

// A file the save writes, by its bytes.
struct TSavedFile {
    std::string GameName;  // "FrontEnd\ZR9.ds"
    std::string_view Bytes;
};

// The note written before a save's first write: a save that stops part-way leaves it so, and
// every part then differs.
std::string PendingSavedFilesText();
// The note written after a save's last write.
std::string SavedFilesText(const std::vector<TSavedFile>& files);

// The parts of the game's files (as the game names them) that do not hold the choice
// remembered in `state` as the last save left it: the database, the script or the settings
// changed since (another tool, a restore by hand, a save that stopped), and each selected
// profile's career whose add-on rows are not those of the selected add-ons (its record of
// add-on rows, kept by the tool, tells; the game changes the rows' values as it is played).
// None when no save of the tool left its note. Reads, never writes.
std::optional<std::vector<std::string>> PartsNotHoldingTheChoice(const TState& state);

}  // namespace zr9
