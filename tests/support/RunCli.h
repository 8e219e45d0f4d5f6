#pragma once

#include <string>
#include <vector>

#include "tests/support/RunCommand.h"
#include "tests/support/TempFolder.h"

namespace zr9::test {

// One run of the built zr9man-cli: its exit status (-1 when a signal ended it) and output.
struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Runs the tool as a user would, with `environment` ("NAME=value") added to its own.
inline TRun RunCli(const std::vector<std::string>& args,
                   const std::vector<std::string>& environment = {}) {
    TempFolder output;
    const int status = RunCommand(ZR9_CLI_PATH, args, environment, output / "out", output / "err");
    return {status, ReadBytes(output / "out"), ReadBytes(output / "err")};
}

}  // namespace zr9::test
