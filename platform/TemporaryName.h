#pragma once

// The names of the tool's temporary files, the same on every system; only platform/*.cpp
// include this.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zr9 {

// A temporary file beside "zr9.ds" is ".zr9.ds.zr9tmp." and this many letters or digits.
inline constexpr std::size_t kTemporaryUniqueLength = 6;

// The start of the names of the temporary files beside `target` (UTF-8): ".zr9.ds.zr9tmp.".
std::string TemporaryNamePrefix(const std::filesystem::path& target);

// A path as long as those of the temporary files beside `target`, for checking that the system
// takes it.
std::filesystem::path TemporaryNameLike(const std::filesystem::path& target);

// The name (UTF-8) follows the pattern: a dot, a target name, the marker, the unique part.
bool IsTemporaryName(std::string_view name);

}  // namespace zr9
