#pragma once

#include <filesystem>
#include <string_view>

namespace zr9::gamegen {

// Writes the bytes as the whole file, making the folders on the way. A generated folder is
// new, so there is no old file to keep safe; "I/O error" names the file on failure.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder and those above it; "I/O error" names the folder on failure.
void MakeFolder(const std::filesystem::path& folder);

}  // namespace zr9::gamegen
