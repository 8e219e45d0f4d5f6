#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <string>

namespace zr9::cli {

// The options before the verb, which every verb may use.
struct TCommonOptions {
    std::string GameFolder = ".";  // -C, UTF-8
    const CLI::Option* GameFolderOption = nullptr;

    std::filesystem::path StartFolder() const;
    // A file named on the command line, taken from the -C folder when it is relative and -C
    // was given, as "git -C" takes it.
    std::filesystem::path FileUnderStartFolder(const std::string& utf8) const;
};

// One verb of zr9man-cli: its CLI11 command, one example of its use for --help, and what runs
// when the command line names it (giving the exit status).
struct TVerb {
    CLI::App* Command = nullptr;
    std::string Example;
    std::function<int()> Run;
};

}  // namespace zr9::cli
