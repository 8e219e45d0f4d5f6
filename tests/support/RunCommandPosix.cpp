#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/RunCommand.h"

namespace zr9::test {

// Single quotes keep everything but themselves from the shell.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string EnterFolder(const std::string& folder) {
    return "cd " + ShellQuoted(folder);
}

int RunCommand(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::filesystem::path& out,
               const std::filesystem::path& err, const std::string& before) {
    std::string command = before + "env";
    for (const std::string& variable : environment) {
        command += " " + ShellQuoted(variable);
    }
    command += " " + ShellQuoted(program.native());
    for (const std::string& argument : arguments) {
        command += " " + ShellQuoted(argument);
    }
    command += " >" + ShellQuoted(out.native()) + " 2>" + ShellQuoted(err.native());
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zr9::test
