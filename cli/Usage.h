#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <vector>

#include "cli/Verb.h"

namespace zr9::cli {

// The parts of the help that stand beside the verbs' own: the usage lines, one example per
// verb, the exit statuses, `--version`.
void DescribeProgram(CLI::App& app, const std::vector<TVerb>& verbs);

// Parses the command line. Gives the exit status when the tool has nothing more to do: 0 after
// --help or --version (on standard output), 2 after a command line that is wrong (what was
// wrong, the usage line and where to read more, on standard error).
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace zr9::cli
