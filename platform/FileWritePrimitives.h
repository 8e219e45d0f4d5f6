#pragma once

// The few system calls that the file writes of FileWrites.cpp are made of, one implementation
// per system (FileSystemPosix.cpp, FileSystemWindows.cpp). The policy (temporary file, backup,
// no overwriting, the folder listings to drop, flushing folders) lives once, in FileWrites.cpp.

#include <filesystem>

#include "common/Error.h"

namespace zr9::primitive {

// How a call that must not overwrite came out; a failure keeps the system's own code.
struct TNoOverwrite {
    enum class TKind { Done, TargetExists, NoHardLinks, Failed } Kind = TKind::Done;
    int Code = 0;
};

// The error of the system's `code` for `path`, with the system's reason.
Error SystemError(int code, const std::filesystem::path& path);
// The error of a target that must not be overwritten and exists.
Error TargetExists(const std::filesystem::path& to);

// The file a write to `path` replaces: a link keeps pointing at the file it names, and where
// names match whatever their letter case, the existing file keeps its spelling. Fails naming
// `path` when a link leads nowhere.
std::filesystem::path FileBehind(const std::filesystem::path& path);

// Moves `from` over `to` in one step, written through to the disk; an error names `to`. Windows
// alone: POSIX systems move a temporary file relative to its folder (TemporaryFilePosix.cpp).
void MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
TNoOverwrite MoveWithoutReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to);
TNoOverwrite HardLink(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the entries of a folder that were added, renamed or removed last as lasting as the
// files themselves, where the system needs that asked separately.
void SyncFolder(const std::filesystem::path& folder);

// Removes the entry itself (never what a link names); false when it could not.
bool RemoveEntry(const std::filesystem::path& path);

}  // namespace zr9::primitive
