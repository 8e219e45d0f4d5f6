#pragma once

// The lock file of the game folder on each system; only platform/*.cpp include this.

#include <cstdint>
#include <filesystem>

namespace zr9 {

// Opens the lock file, creating it when missing, without following a link; -1 stands for
// none. An error names the file.
std::intptr_t OpenLockFile(const std::filesystem::path& path);
// Takes the open file's lock if no other process holds it, without waiting.
bool TryLockOpenFile(std::intptr_t file, const std::filesystem::path& path);
// Closes the file, and so lets go of its lock.
void CloseLockFile(std::intptr_t file);

}  // namespace zr9
