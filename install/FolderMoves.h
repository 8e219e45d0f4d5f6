#pragma once

#include <filesystem>

namespace zr9 {

// Renames `from` to `to` in one step, failing when `to` exists: an install, a replacement and a
// removal never overwrite. An error names `to`.
void MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes the folder and those above it; an I/O error names the folder.
void MakeFolders(const std::filesystem::path& folder);

}  // namespace zr9
