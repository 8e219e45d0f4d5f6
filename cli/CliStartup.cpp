#include "cli/CliStartup.h"

#include <iostream>

#include "app/GameFolderOwner.h"
#include "cli/ErrorReport.h"
#include "common/Error.h"

namespace zr9::cli {

namespace {

// A message that ends the run, or that the tool shows as an error, is one; the rest warn.
void ReportMessagesOnStandardError(PlainView& view) {
    view.OnMessage = [&view](const TPlainMessage& message) {
        if (view.Closed || message.Caption == "Error") {
            PrintError(message.Text);
        } else {
            PrintWarning(message.Text);
        }
    };
}

}  // namespace

bool StartUp(TState& state, PlainView& view, const std::filesystem::path& folder,
             TStartupWrites writes) {
    ReportMessagesOnStandardError(view);
    return RunStartup(state, view, folder, {}, writes) && !state.CloseRequested;
}

bool StartUpToWrite(TState& state, PlainView& view, const std::filesystem::path& folder,
                    std::optional<GameFolderLock>& lock, TStartupWrites writes) {
    ReportMessagesOnStandardError(view);
    try {
        const std::filesystem::path gameFolder = FindGameFolder(folder);
        ActAsGameFolderOwner(gameFolder);
        // A folder that is no game folder gets no lock file: the start-up says what it lacks.
        if (HoldsGameDatabase(gameFolder)) {
            lock.emplace(GameFolderLock::Take(gameFolder));
        }
    } catch (...) {
        view.ShowError(CurrentError());
        return false;
    }
    return StartUp(state, view, folder, writes) && lock.has_value();
}

}  // namespace zr9::cli
