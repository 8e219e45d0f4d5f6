#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zr9 {

// The record of one install, a text file of tab-separated lines in UTF-8. It is written whole
// into the install's scratch folder before the first file moves into place, so that an
// install killed part-way is finished from it at the next run; once complete it is kept under
// ZR9Man-Backups\Installs, where `installed` reads it.
struct TRecordSource {
    std::string Name;  // as the player named it
    std::uint64_t Size = 0;
    std::string Sha256;  // of an archive; "-" for a folder
};

struct TRecordItem {
    std::size_t Source = 0;
    std::string Kind;    // "scenery", "car", "mission", "game file"
    std::string Target;  // game-relative, Windows-1252
};

// One rename: from the scratch folder (relative to it) to the game folder; a replaced target
// moves to its backup first.
struct TRecordMove {
    std::string From;    // Windows-1252, "\" between folders
    std::string Target;  // game-relative, Windows-1252
    std::string Backup;  // game-relative, Windows-1252; empty when nothing is replaced
};

struct TInstallRecord {
    std::string When;  // "2027-01-01 17-00-00"
    std::vector<TRecordSource> Sources;
    std::vector<TRecordItem> Items;
    std::vector<TRecordMove> Moves;
};

std::string RecordText(const TInstallRecord& record);
// Fails with "Invalid install record", naming `file`, on a line it does not know.
TInstallRecord ParseRecord(std::string_view text, const std::string& file);

}  // namespace zr9
