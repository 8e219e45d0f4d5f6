#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "profiles/BackupNames.h"
#include "state/State.h"

namespace zr9 {

// What a backup holds: the database, the menu script or a profile's career.
enum class TBackupKind { Database, Script, Career };

// A backup the tool made, or would restore from.
struct TBackupEntry {
    TBackupKind Kind = TBackupKind::Database;
    // As the game names it, Windows-1252: "FrontEnd\ZR9.bak", "ZR9-Saves\Anna\Career ...bak".
    std::string GameName;
    std::string Profile;  // a career backup's profile; empty for the others
    // The start-up's one-time backup ("FrontEnd\ZR9.bak", "FrontEnd\Runtime.bak"); else the
    // moment in its name.
    std::optional<TBackupStamp> Stamp;
    std::filesystem::path Path;
    std::uint64_t Size = 0;
    TLocalDateTime Modified;
    // Why it would not be restored: it does not read whole with the tool's own reader of its
    // kind, or it is a link out of the game folder. None when it reads whole.
    std::optional<std::string> NotWhole;
};

// Every backup of the game folder: the one-time backups of the database and the script, the
// time-stamped ones a restore kept of them (newest first), then each profile's career backups
// (newest first), in profile order. Only names the tool gives its backups are listed.
std::vector<TBackupEntry> ListBackups(const TState& state);

// Why the file `path` (named `gameName` in messages) is no sound backup of its kind, in a few
// words; nothing when it reads whole (and, for a career, has the game's layout).
std::optional<std::string> WhyNotWhole(TBackupKind kind, const TState& state,
                                       const std::filesystem::path& path,
                                       const std::string& gameName);

// What a backup holds, Windows-1252: "the career of profile "Anna"", "the database before ZR9
// Manager first changed it", "the menu script, kept by a restore".
std::string BackupContents(const TBackupEntry& entry);

// "2008-12-20 14:05:09"
std::string DateTimeText(const TLocalDateTime& when);

}  // namespace zr9
