#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/Verb.h"

namespace zr9::cli {

struct TInstallRequest {
    std::vector<std::string> Sources;  // zip archives and folders (UTF-8)
    bool DryRun = false;
    bool Json = false;
    bool Replace = false;
};

// `install SOURCE... [--dry-run] [--json] [--replace]`, filling `request` when parsed.
TVerb AddInstallVerb(CLI::App& app, const TCommonOptions& common);

// Installs the add-ons of the sources into the game folder, or with --dry-run prints what
// would go where; 1 when anything is refused (then nothing is written).
int RunInstall(const std::filesystem::path& folder, const TInstallRequest& request);

}  // namespace zr9::cli
