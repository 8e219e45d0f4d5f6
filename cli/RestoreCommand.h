#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "cli/Verb.h"

namespace zr9::cli {

// `zr9man-cli [-C DIR] restore originals [--dry-run]` and
// `zr9man-cli [-C DIR] restore career PROFILE (BACKUP | --latest) [--dry-run]` and
// `zr9man-cli [-C DIR] restore file BACKUP [--dry-run]`: the one-time backups of the database
// and the script put back, with every add-on unchecked and the careers rebuilt without add-on
// rows; one career put back from its backup; or the database or the script put back from a
// backup a restore kept. The files replaced are
// kept as time-stamped backups first, and the game folder's lock is held. Exit status 0 done,
// 1 when the start-up failed or the restore was refused or stopped.
class RestoreCommand {
  public:
    explicit RestoreCommand(CLI::App& app);
    RestoreCommand(const RestoreCommand&) = delete;
    RestoreCommand& operator=(const RestoreCommand&) = delete;

    CLI::App* Command() const { return command_; }
    int Run(const std::filesystem::path& folder) const;

  private:
    CLI::App* command_;
    CLI::App* originals_;
    CLI::App* career_;
    CLI::App* file_;
    bool dryRun_ = false;
    std::string profile_;
    std::string backup_;
    bool latest_ = false;
};

TVerb AddRestoreVerb(CLI::App& app, const TCommonOptions& common);

}  // namespace zr9::cli
