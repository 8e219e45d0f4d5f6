#pragma once

#include <filesystem>
#include <string>

namespace zr9 {

// What both systems' launch plans share.
std::string QuotedPath(const std::filesystem::path& path);
// "why: the game was not started. whatToDo"
std::string NotStartedText(const std::string& why, const std::string& whatToDo);
// The game's program file in the game folder; fails when there is none.
std::filesystem::path GameProgramIn(const std::filesystem::path& gameFolder);

}  // namespace zr9
