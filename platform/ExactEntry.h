#pragma once

#include <filesystem>

namespace zr9 {

// Whether `folder` holds an entry spelled exactly `name`, letter case included. Windows finds a
// file whatever the letter case of the name it is given; this asks for the spelling itself.
bool HasExactEntry(const std::filesystem::path& folder, const std::filesystem::path& name);

}  // namespace zr9
