#pragma once

#include <filesystem>

#include "cli/Verb.h"

namespace zr9::cli {

struct TSaveRequest {
    bool NoBuyAll = false;  // "Buy all cars and tracks" unchecked
    bool DryRun = false;    // an account of what would change; nothing written
    bool Verbose = false;   // the dry run tells the tables, the script blocks and the careers
    bool Json = false;      // the account as one JSON document
};

// `zr9man-cli [-C DIR] save [--no-buy-all] [--dry-run [--verbose]] [--json]`: start-up, then
// "Save all changes" with the selection that the settings file gives; first a summary of the
// plan the save carries out, in the player's terms. Gives the exit status: 0 done, 1 when the
// start-up failed or an error stopped the save.
int RunSave(const std::filesystem::path& folder, const TSaveRequest& request);

TVerb AddSaveVerb(CLI::App& app, const TCommonOptions& common);

}  // namespace zr9::cli
