#pragma once

#include <filesystem>
#include <ostream>

#include "cli/JsonText.h"

#include "state/State.h"
#include "view/PlainView.h"

namespace zr9::cli {

// The catalogue as the main window would show it after the start-up.
Json CatalogueJson(const TState& state, const PlainView& view);
void PrintCatalogue(const TState& state, const PlainView& view, std::ostream& out);

// `zr9man-cli [-C DIR] list [--json]`: runs the start-up in `folder` and prints the
// catalogue; messages go to standard error. Gives the exit status: 0, or 1 when the start-up
// failed or asked the tool to end.
int RunList(const std::filesystem::path& folder, bool json);

}  // namespace zr9::cli
