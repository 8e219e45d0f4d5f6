#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ds/DsModel.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "state/State.h"

namespace zr9 {

// "Career 2008-12-20 14-05-09.bak": the backup of a career replaced at that local time; the
// second and later backups of the same second are "Career 2008-12-20 14-05-09 (2).bak" and on.
std::string CareerBackupName(const TLocalDateTime& when, int number = 1);

// Where the career of one profile is replaced, worked out and checked before the save writes
// anything.
struct TCareerTarget {
    // The career file, every link followed: a linked career stays a link to its new content.
    std::filesystem::path File;
    // The name that keeps the old career. Empty when a backup of this very moment holds its
    // bytes already.
    std::filesystem::path Backup;
    // "Career.new" that an earlier version's interrupted save left in the profile folder;
    // empty when there is none.
    std::filesystem::path Leftover;
    // The tool's record of the career's add-on rows, beside it (kAddonRowsFileName); never a
    // link.
    std::filesystem::path Rows;
};

// Finds and checks where the career of the profile `name` is replaced at `when`: the career
// file must lie inside the game folder and be writable, its folders must take new files, and
// a backup is never overwritten (a name that holds other bytes passes to the next number), and
// the record of the add-on rows is a file of its own, not a link. An error names the profile
// and leaves everything as it was. The names are looked up as the state's lookups are
// (ResolveInGame).
TCareerTarget FindCareerTarget(const TState& state, const std::string& name,
                               const TLocalDateTime& when);

// Puts the career's `bytes` in the place of the career file: the new file is written whole
// beside it, the old one keeps its bytes under the backup name (a second name of the same file
// where the file system allows, never overwriting one), then the new file takes the career's
// place in one step, so that the profile has a career at every instant. The new career keeps the old one's
// permissions, owner and group. An error names the profile; the career file is then as it was.
// Gives the stamp of the new career file.
TFileStamp ReplaceCareer(const TCareerTarget& target, const std::string& name,
                         std::string_view bytes);

// Replaces the record of the add-on rows of the career with `text`, as a file is replaced
// whole; with no text, removes it. An error names the profile.
void ReplaceAddonRowRecord(const TCareerTarget& target, const std::string& name,
                           const std::optional<std::string>& text);

}  // namespace zr9
