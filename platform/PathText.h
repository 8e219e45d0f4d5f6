#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zr9 {

// Paths and the UTF-8 texts that name them: the game folder, file names in reports, the
// command line. std::filesystem's own narrow texts follow the C library's locale, which on
// Windows is not UTF-8, so every crossing between the two goes through here.

// A byte that is not UTF-8 stays as it is where the file system takes bytes, and becomes
// U+FFFD where it takes UTF-16.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// Never fails: a name the file system holds that has no UTF-8 form (a lone UTF-16 surrogate)
// shows U+FFFD in its place.
std::string PathToUtf8(const std::filesystem::path& path);

// A name as the game writes it ("FrontEnd\ZR9.ds", UTF-8) as a path in this system's reports:
// with "/" on POSIX systems, so that a shell takes it; as it stands on Windows.
std::string GameNameAsPath(std::string_view gameName);

}  // namespace zr9
