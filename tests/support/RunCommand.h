#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zr9::test {

// `text` as one word for the system's command interpreter.
std::string ShellQuoted(const std::string& text);

// The interpreter's command that makes `folder` the current folder, whatever its drive.
std::string EnterFolder(const std::string& folder);

// Runs `program` with `arguments` (UTF-8) through the system's command interpreter, as a user
// would from a shell, after the interpreter's commands `before` (changing folders, say), with
// `environment` ("NAME=value") added to its own, its standard output and error going to the files
// `out` and `err`. Gives the exit status, or -1 when the program did not end normally.
int RunCommand(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::filesystem::path& out,
               const std::filesystem::path& err, const std::string& before = "");

}  // namespace zr9::test
