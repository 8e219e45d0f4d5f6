#pragma once

#include <filesystem>
#include <ostream>

#include "cli/JsonText.h"
#include "cli/Verb.h"
#include "state/State.h"

namespace zr9::cli {

// The catalogue and the choices, as the state holds them after the start-up.
Json CatalogueJson(const TState& state);
void PrintCatalogue(const TState& state, std::ostream& out);

// `zr9man-cli [-C DIR] list [--json]`: runs the start-up in `folder` and prints the
// catalogue; messages go to standard error. Gives the exit status: 0, or 1 when the start-up
// failed or asked the tool to end.
int RunList(const std::filesystem::path& folder, bool json);

TVerb AddListVerb(CLI::App& app, const TCommonOptions& common);

}  // namespace zr9::cli
