#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/Verb.h"

namespace zr9::cli {

struct TUninstallRequest {
    std::vector<std::string> Names;  // sceneries, cars or missions, by name or folder
    bool AndSave = false;
};

// `uninstall NAME... [--and-save]`, filling `request` when parsed.
TVerb AddUninstallVerb(CLI::App& app, const TCommonOptions& common);

// Moves each named add-on under ZR9Man-Backups\Removed; refused while the settings keep one
// selected, unless --and-save, which saves all changes without it afterwards.
int RunUninstall(const std::filesystem::path& folder, const TUninstallRequest& request);

}  // namespace zr9::cli
