#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

namespace zr9::cli {

struct TInstalledRequest {
    bool Json = false;
};

// `installed [--json]`, filling `request` when parsed.
CLI::App* AddInstalledCommand(CLI::App& app, TInstalledRequest& request);

// Lists the add-ons of the game folder with where and when the tool installed each; the
// others as found.
int RunInstalled(const std::filesystem::path& folder, const TInstalledRequest& request);

}  // namespace zr9::cli
