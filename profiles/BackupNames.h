#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "state/State.h"

namespace zr9 {

// The stems of the backups the tool names after the moment it makes them: a career's, and
// the database's and the script's that a restore keeps.
inline constexpr char kCareerBackupStem[] = "Career";
inline constexpr char kDatabaseBackupStem[] = "ZR9";
inline constexpr char kScriptBackupStem[] = "Runtime";

// "Career 2008-12-20 14-05-09.bak": the backup `stem` made at that local time; the second and
// later of the same second are "Career 2008-12-20 14-05-09 (2).bak" and on.
std::string StampedBackupName(std::string_view stem, const TLocalDateTime& when, int number = 1);

// The moment and number of a name that StampedBackupName gives for `stem`, letter case
// ignored as the game's file system ignores it; nothing for any other name.
struct TBackupStamp {
    TLocalDateTime When;
    int Number = 1;
    auto operator<=>(const TBackupStamp&) const = default;
};
std::optional<TBackupStamp> ParseStampedBackupName(std::string_view stem, std::string_view name);

// The name in `folder` under which `file` is kept at `when`: the first of this moment's names
// that is free, inside the game folder; or none when one of them holds the file's bytes
// already (a save run again in the same second, the file unchanged since). A backup is never
// overwritten: a name that holds other bytes passes to the next number. The names are looked
// up as the state's lookups are (ResolveInGame).
std::filesystem::path ChooseStampedBackup(const TState& state, const std::filesystem::path& folder,
                                          std::string_view stem, const std::filesystem::path& file,
                                          const TLocalDateTime& when);

}  // namespace zr9
