#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/RunCommand.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// One run of the built zr9man-cli: its exit status (-1 when a signal ended it) and output.
struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs the tool as a user would, after the shell commands `before` (changing folders, say),
// with `environment` ("NAME=value") added to its own.
inline TRun RunCliAfter(const std::string& before, const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {}) {
    TempFolder output;
    const int status =
        RunCommand(ZR9_CLI_PATH, args, environment, output / "out", output / "err", before);
    return {status, ReadBytes(output / "out"), ReadBytes(output / "err")};
}

// A game name ("AddOns\\Sceneries\\Alps") as the tool's text output shows it: with the
// system's separator.
inline std::string ShownGameName(std::string gameName) {
#ifndef _WIN32
    std::replace(gameName.begin(), gameName.end(), '\\', '/');
#endif
    return gameName;
}

inline TRun RunCli(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {}) {
    return RunCliAfter("", args, environment);
}

}  // namespace zr9::test
