#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr9 {

// One entry of a folder listing.
struct TFolderEntry {
    std::string Name;        // Windows-1252; empty when the entry is not Usable
    std::string NativeName;  // the name as the file system holds it, for messages
    std::filesystem::path Path;
    bool IsFolder = false;
    bool IsFile = false;  // a regular file, or a link to one
    // The name has a Windows-1252 form that Windows could hold; the game can address the entry
    // and the name fits the script and settings lines.
    bool Usable = false;
};

// The largest file the tool reads whole: far more than any database, career, script or
// settings file of the game holds, and little enough that memory holds it twice. A larger file
// is refused before a byte of it is read or copied.
inline constexpr std::uint64_t kLargestFileRead = std::uint64_t{512} << 20;

// What tells whether a file was rewritten since it was read: which file the name stands for,
// its size and its modification time.
struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;
    bool operator==(const TFileStamp&) const = default;
};

// Anything at all, a link to nothing included.
bool PathExists(const std::filesystem::path& path);
// A regular file, or a link to one.
bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);
// A symbolic link, whatever it leads to.
bool IsLink(const std::filesystem::path& path);
// Nothing when the tool may read `path` as a file; else why not, in a few words ("it is a
// folder", "it is a link to nothing", "Permission denied").
std::optional<std::string> WhyNotReadable(const std::filesystem::path& path);

// Every entry but "." and "..", in the order Windows lists them (SortInWindowsOrder) on every
// system.
std::vector<TFolderEntry> ListFolder(const std::filesystem::path& folder);

// Fails with "Range check error", naming the file and its size, when a regular file is larger
// than `limit`.
void CheckFileSize(const std::filesystem::path& path, std::uint64_t limit = kLargestFileRead);

// Reads the whole file, exactly as many bytes as it holds; only a regular file, no larger than
// `limit`.
std::string ReadWholeFile(const std::filesystem::path& path,
                          std::uint64_t limit = kLargestFileRead);
// Reads the first `maxBytes` bytes of a regular file, or all of a shorter one.
std::string ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

// The stamp of a file as it is now; an error names the file.
TFileStamp StampOfFile(const std::filesystem::path& path);

// The folder a process would be in after entering `folder` (relative to the current folder;
// "" is the current folder itself), resolved as the kernel resolves it: links and ".." in the
// order they stand. A folder that cannot be entered fails, naming `folder` and saying `what` it
// is ("the start folder").
std::filesystem::path EnterableFolder(const std::filesystem::path& folder, std::string_view what);

// Fails with the I/O error naming the file when `path` is a file the caller may not write: a
// player write-protects a file to keep it as it is, and replacing it through a rename needs
// only a writable folder. Whoever could write it in place (its owner, root) passes.
void CheckMayReplace(const std::filesystem::path& path);

// Fails with the I/O error naming the folder when the caller may not create files in it.
void CheckMayCreateIn(const std::filesystem::path& folder);

// Fails with the system's "File name too long", naming `file` and saying `what` has the name,
// when the system could not create a file at `path`: the path or its last name is longer than
// the system takes.
void CheckNameFits(const std::filesystem::path& path, const std::filesystem::path& file,
                   std::string_view what);

// Rewrites a file whole: the bytes go to a temporary file beside it, which replaces the old
// file only once it is complete and flushed. Any failure (disk full, I/O error, a killed
// process) leaves the old file as it was. The new file keeps the old file's permissions, owner
// and group. A file the caller may not write (write-protected) is refused before anything is
// written. With a `backup` name, the old file keeps its bytes under it (LinkOrCopyNoOverwrite)
// once the new file is complete, just before the new one takes its place.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 const std::filesystem::path& backup = {});

// ReplaceFile of a target that was resolved and checked before (WriteTargetInside): the target
// is not resolved again, and a link that stands at its name now, swapped in since, is refused
// instead of followed (TemporaryFile).
void ReplaceCheckedFile(const std::filesystem::path& target, std::string_view bytes,
                        const std::filesystem::path& backup = {});

// Copies a file piece by piece, with its permissions. Never overwrites an existing target
// (that fails too) and never leaves a partial copy under the target's name.
void CopyFileNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives the file `from` the second name `to`: a hard link, or a copy where the file system
// cannot link (a copy keeps the permissions). Never overwrites an existing `to` and never
// leaves a partial copy under its name. An error names `to`.
void LinkOrCopyNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file if it is there; what cannot be removed is left.
void RemoveFile(const std::filesystem::path& path);

}  // namespace zr9
