#include "cli/CliStartup.h"

#include <iostream>

#include "app/GameFolderOwner.h"
#include "common/Error.h"

namespace zr9::cli {

namespace {

void ReportMessagesOnStandardError(PlainView& view) {
    view.OnMessage = [](const TPlainMessage& message) {
        std::cerr << message.Caption << ": " << message.Text << "\n";
    };
}

}  // namespace

bool StartUp(TState& state, PlainView& view, const std::filesystem::path& folder,
             TStartupWrites writes) {
    ReportMessagesOnStandardError(view);
    return RunStartup(state, view, folder, {}, writes) && !state.CloseRequested;
}

bool StartUpToWrite(TState& state, PlainView& view, const std::filesystem::path& folder,
                    std::optional<GameFolderLock>& lock) {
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
    return StartUp(state, view, folder) && lock.has_value();
}

}  // namespace zr9::cli
