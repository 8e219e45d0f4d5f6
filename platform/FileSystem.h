#pragma once

#include <cstddef>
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

bool FileExists(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& path);

// Every entry but "." and "..", in the order the file system gives them (no sorting).
std::vector<TFolderEntry> ListFolder(const std::filesystem::path& folder);

// Reads the whole file, or its first `maxBytes` bytes.
std::string ReadWholeFile(const std::filesystem::path& path);
std::string ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

// Rewrites a file whole: the bytes go to a temporary file beside it, which replaces the old
// file only once it is complete and flushed. Any failure (disk full, I/O error, a killed
// process) leaves the old file as it was. The new file keeps the old file's permissions.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Copies a file; never overwrites an existing target, and never leaves a partial copy under
// the target's name. False when the target exists or the copy failed.
bool CopyFileNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames a file; fails (false) when the target exists, never overwriting it.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zr9
