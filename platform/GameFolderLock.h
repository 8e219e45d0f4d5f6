#pragma once

#include <chrono>

#include "common/GameFiles.h"
#include <filesystem>
#include <optional>
#include <string>

namespace zr9 {

// The lock file in the game folder that every run which writes there holds while it writes.

// How long a second writer waits for the first one to finish before it gives up: longer than
// a save at the catalogue's limits takes.
inline constexpr std::chrono::milliseconds kLockPatience{5000};

// One writer at a time in a game folder: a save, a change of the selection, the start-up's
// backups and cleanup. The lock belongs to the process: taking it again while the process
// holds it succeeds at once, and it is let go when the last holder goes. The system lets go
// of it when the process ends, however it ends, so a killed run leaves no stale lock.
class GameFolderLock {
  public:
    GameFolderLock(GameFolderLock&& other) noexcept;
    GameFolderLock(const GameFolderLock&) = delete;
    GameFolderLock& operator=(const GameFolderLock&) = delete;
    GameFolderLock& operator=(GameFolderLock&& other) noexcept;
    ~GameFolderLock();

    // Takes the lock of `gameFolder`, waiting up to `patience` while another process holds
    // it; nothing when that process holds it still. An error naming the lock file when it
    // cannot be made (a link, a folder, a folder that takes no new files).
    static std::optional<GameFolderLock> TryTake(const std::filesystem::path& gameFolder,
                                                 std::chrono::milliseconds patience);
    // The same, by default with the standard patience; fails, writing nothing, when another
    // ZR9 Manager holds the lock still.
    static GameFolderLock Take(const std::filesystem::path& gameFolder,
                               std::chrono::milliseconds patience = kLockPatience);

  private:
    explicit GameFolderLock(std::string key) : key_(std::move(key)) {}
    void Release() noexcept;

    std::string key_;  // empty once moved from
};

}  // namespace zr9
