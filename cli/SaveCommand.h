#pragma once

#include <filesystem>

#include "cli/Verb.h"

namespace zr9::cli {

struct TSaveRequest {
    bool NoBuyAll = false;  // "Buy all cars and tracks" unchecked
    bool DryRun = false;    // an account of what would change; nothing written
};

// `zr9man-cli [-C DIR] save [--no-buy-all] [--dry-run]`: start-up, then "Save all changes"
// with the selection that the settings file gives. Gives the exit status: 0 done, 1 when the
// start-up failed or an error stopped the save.
int RunSave(const std::filesystem::path& folder, const TSaveRequest& request);

TVerb AddSaveVerb(CLI::App& app, const TCommonOptions& common);

}  // namespace zr9::cli
