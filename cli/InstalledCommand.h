#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

#include "cli/Verb.h"

namespace zr9::cli {

struct TInstalledRequest {
    bool Json = false;
};

// `installed [--json]`, filling `request` when parsed.
TVerb AddInstalledVerb(CLI::App& app, const TCommonOptions& common);

// Lists the add-ons of the game folder with where and when the tool installed each; the
// others as found.
int RunInstalled(const std::filesystem::path& folder, const TInstalledRequest& request);

}  // namespace zr9::cli
