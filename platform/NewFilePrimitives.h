#pragma once

// The system calls of NewFolderTree, one implementation per system (NewFilePosix.cpp,
// NewFileWindows.cpp): a new file written, closed and flushed later, where the system lets
// a flush wait until many files are written.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zr9::primitive {

// Creates `path` for writing; fails, naming it, when anything stands at its name (a link is
// never followed).
std::intptr_t CreateNewFile(const std::filesystem::path& path);
void WriteNewFile(std::intptr_t file, std::string_view bytes, const std::filesystem::path& path);
// Closes the complete file. Where the system can start its bytes for the disk without waiting,
// they start now and FlushClosedFile waits for them; elsewhere the file is flushed here.
void CloseNewFile(std::intptr_t file, const std::filesystem::path& path);
// Closes a file that is not to be flushed, after a failure.
void AbandonNewFile(std::intptr_t file);
// Waits until the closed file's bytes last, where CloseNewFile left that to later.
void FlushClosedFile(const std::filesystem::path& path);

}  // namespace zr9::primitive
