#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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
    // The name has a Windows-1252 form that Windows could hold; the game can address the entry
    // and the name fits the script and settings lines.
    bool Usable = false;
};

// What tells whether a file was rewritten since it was read: which file the name stands for,
// its size and its modification time.
struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedNanoseconds = 0;
    bool operator==(const TFileStamp&) const = default;
};

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

// Every entry but "." and "..", in the order the file system gives them (no sorting).
std::vector<TFolderEntry> ListFolder(const std::filesystem::path& folder);

// Reads the whole file, or its first `maxBytes` bytes.
std::string ReadWholeFile(const std::filesystem::path& path);
std::string ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

// The stamp of a file as it is now; an error names the file.
TFileStamp StampOfFile(const std::filesystem::path& path);

// Creates or truncates a file and writes the bytes, flushed to the disk. An error names the
// file; a partly written file may remain.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// Rewrites a file whole: the bytes go to a temporary file beside it, which replaces the old
// file only once it is complete and flushed. Any failure (disk full, I/O error, a killed
// process) leaves the old file as it was. The new file keeps the old file's permissions.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Copies a file; never overwrites an existing target, and never leaves a partial copy under
// the target's name. False when the target exists or the copy failed.
bool CopyFileNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames a file; fails (false) when the target exists, never overwriting it.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives the file `from` the second name `to`: a hard link, or a copy where the file system
// cannot link (a copy keeps the permissions). Never overwrites an existing `to` and never
// leaves a partial copy under its name. An error names `to`.
void LinkOrCopyNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames `from` over `to` in one step: at every instant `to` is the old file or the new one.
// An error names `to`; `from` then stays where it was.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file if it is there; what cannot be removed is left.
void RemoveFile(const std::filesystem::path& path);

}  // namespace zr9
