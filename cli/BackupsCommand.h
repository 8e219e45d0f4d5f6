#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

#include "cli/Verb.h"

namespace zr9::cli {

// `zr9man-cli [-C DIR] backups [--json]`: start-up without writing, then every backup of the
// game folder with its size, time and whether it reads whole. Exit status 0, or 1 when the
// start-up failed.
class BackupsCommand {
  public:
    explicit BackupsCommand(CLI::App& app);
    BackupsCommand(const BackupsCommand&) = delete;
    BackupsCommand& operator=(const BackupsCommand&) = delete;

    CLI::App* Command() const { return command_; }
    int Run(const std::filesystem::path& folder) const;

  private:
    CLI::App* command_;
    bool json_ = false;
};

TVerb AddBackupsVerb(CLI::App& app, const TCommonOptions& common);

}  // namespace zr9::cli
