#include "cli/CliStartup.h"

#include <iostream>

#include "app/Startup.h"

namespace zr9::cli {

bool StartUp(TState& state, PlainView& view, const std::filesystem::path& folder) {
    view.OnMessage = [](const TPlainMessage& message) {
        std::cerr << message.Caption << ": " << message.Text << "\n";
    };
    return RunStartup(state, view, folder) && !view.CloseRequested;
}

}  // namespace zr9::cli
