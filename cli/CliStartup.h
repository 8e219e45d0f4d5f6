#pragma once

#include <filesystem>
#include <optional>

#include "app/Startup.h"
#include "platform/GameFolderLock.h"
#include "state/State.h"
#include "view/PlainView.h"

namespace zr9::cli {

// Runs the start-up in `folder` as the desktop tool does, with every message the tool would
// show in a box going to standard error. False when the start-up failed or a malformed car
// file asked the tool to end: the command then stops with exit status 1.
bool StartUp(TState& state, PlainView& view, const std::filesystem::path& folder,
             TStartupWrites writes = TStartupWrites::BackupsAndCleanup);

// The start-up of a command that writes: it takes the game folder's lock first and keeps it in
// `lock` for the whole command, so that no other ZR9 Manager writes between what the command
// reads and what it writes. False as StartUp, and when another ZR9 Manager holds the lock.
bool StartUpToWrite(TState& state, PlainView& view, const std::filesystem::path& folder,
                    std::optional<GameFolderLock>& lock,
                    TStartupWrites writes = TStartupWrites::BackupsAndCleanup);

}  // namespace zr9::cli
