#pragma once

#include <filesystem>
#include <string>

#include "ds/DsModel.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace zr9 {

// "Career 2008-12-20 14-05-09.bak": the backup of a career replaced at that local time.
std::string CareerBackupName(const TLocalDateTime& when);

// Puts `career` in the place of the career file of the profile `name`: writes "Career.new"
// with the career file's permissions, keeps the file as it is under the backup name of this
// moment (a second name of the same file, never overwriting one), then renames "Career.new"
// over the career file in one step, so that the profile has a career at every instant. A career
// file the player write-protected is left alone before anything is written. An error names the
// profile; the career file is then as it was and "Career.new" is removed. Gives the stamp of the
// new career file.
TFileStamp ReplaceCareer(const std::filesystem::path& gameFolder, const std::string& name,
                         const TCareer& career, const Clock& clock);

}  // namespace zr9
