#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"

namespace zr9 {

// "2027-01-01 17-00-00": a moment as the tool's backup names and folders tell it, which every
// system can hold in a file name.
std::string BackupStamp(const TLocalDateTime& when);

// The moment a backup name can tell: a clock before 1980 (the first year a Windows file time
// of the game's file systems holds) or after 9999 (the last of four digits) is wrong, and the
// moment is taken as the first or last second of that range. None when the clock is right.
std::optional<TLocalDateTime> ClampedToBackupYears(const TLocalDateTime& when);

}  // namespace zr9
