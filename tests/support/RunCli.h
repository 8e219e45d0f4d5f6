#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace zr9::test {

// One run of the built zr9man-cli: its exit status (-1 when a signal ended it) and output.
struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs the tool as a user would, after the shell commands `before` (changing folders, say),
// with `environment` ("NAME=value") added to its own.
inline TRun RunCliAfter(const std::string& before, const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {}) {
    TempFolder output;
    std::string command = before + "env";
    for (const std::string& variable : environment) {
        command += " " + ShellQuoted(variable);
    }
    command += " " + ShellQuoted(ZR9_CLI_PATH);
    for (const std::string& arg : args) {
        command += " " + ShellQuoted(arg);
    }
    command += " >" + ShellQuoted((output / "out").string()) + " 2>" +
               ShellQuoted((output / "err").string());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(output / "out"),
            ReadBytes(output / "err")};
}

inline TRun RunCli(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {}) {
    return RunCliAfter("", args, environment);
}

}  // namespace zr9::test
