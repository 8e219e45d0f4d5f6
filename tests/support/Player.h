#pragma once

#include <filesystem>
#include <functional>

namespace zr9::test {

// What `action` returns when it could not be run as a player.
inline constexpr int kNotAPlayer = 9;

// Runs `action` as a player runs the tool and gives its result. CI runs the tests as root, for
// whom no file is write-protected: on POSIX systems the action runs in a child process that has
// given up root's privileges. On Windows it runs in the test process itself.
int RunAsPlayer(const std::function<int()>& action);

// Write-protects a file the way a player does (read-only for everyone; on POSIX systems the
// player's own, so that only the tool's own check keeps it), and lets the player write every
// folder from `top` down to the file's, so that a rename could replace it.
void WriteProtectForPlayer(const std::filesystem::path& file, const std::filesystem::path& top);

}  // namespace zr9::test
