#pragma once

// The ceiling on files read whole, alike on every system; only platform/*.cpp include this.

#include <cstdint>
#include <filesystem>

namespace zr9 {

// Fails with "Range check error", naming the file and its size, when `size` exceeds `limit`.
void CheckSizeWithinLimit(const std::filesystem::path& path, std::uint64_t size,
                          std::uint64_t limit);

}  // namespace zr9
