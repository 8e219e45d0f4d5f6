#pragma once

#include <filesystem>

#include "cli/Verb.h"

namespace zr9::cli {

// `zr9man-cli [-C DIR] find-games [--json]`: the game folders found, one a line (or one JSON
// object), the start folder first when it is one. Gives the exit status: 0 when one was found,
// 1 when none was.
int RunFindGames(const std::filesystem::path& startFolder, bool json);

TVerb AddFindGamesVerb(CLI::App& app, const TCommonOptions& common);

}  // namespace zr9::cli
