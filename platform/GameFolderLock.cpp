#include "platform/GameFolderLock.h"

#include <map>
#include <thread>

#include "common/Error.h"
#include "platform/LockFile.h"
#include "platform/PathText.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

struct THeld {
    std::intptr_t File = -1;
    int Holders = 0;
};

// The locks this process holds, by game folder.
std::map<std::string, THeld>& HeldLocks() {
    static std::map<std::string, THeld> held;
    return held;
}

// "/games/Zyrax 9/" and "/games/Zyrax 9" are one folder.
std::string FolderKey(const fs::path& folder) {
    std::string key = PathToUtf8(folder.lexically_normal());
    while (key.size() > 1 && (key.back() == '/' || key.back() == '\\')) {
        key.pop_back();
    }
    return key;
}

constexpr std::chrono::milliseconds kRetryInterval{50};

}  // namespace

GameFolderLock::GameFolderLock(GameFolderLock&& other) noexcept : key_(std::move(other.key_)) {
    other.key_.clear();
}

GameFolderLock& GameFolderLock::operator=(GameFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        key_ = std::move(other.key_);
        other.key_.clear();
    }
    return *this;
}

GameFolderLock::~GameFolderLock() {
    Release();
}

void GameFolderLock::Release() noexcept {
    if (key_.empty()) {
        return;
    }
    auto held = HeldLocks().find(key_);
    if (held != HeldLocks().end() && --held->second.Holders == 0) {
        CloseLockFile(held->second.File);
        HeldLocks().erase(held);
    }
    key_.clear();
}

std::optional<GameFolderLock> GameFolderLock::TryTake(const fs::path& gameFolder,
                                                      std::chrono::milliseconds patience) {
    std::string key = FolderKey(gameFolder);
    if (auto held = HeldLocks().find(key); held != HeldLocks().end()) {
        ++held->second.Holders;
        return GameFolderLock(std::move(key));
    }
    const fs::path path = PathFromUtf8(key) / kLockFileName;
    const std::intptr_t file = OpenLockFile(path);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!TryLockOpenFile(file, path)) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            CloseLockFile(file);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    HeldLocks()[key] = {file, 1};
    return GameFolderLock(std::move(key));
}

GameFolderLock GameFolderLock::Take(const fs::path& gameFolder,
                                    std::chrono::milliseconds patience) {
    if (auto lock = TryTake(gameFolder, patience)) {
        return std::move(*lock);
    }
    throw Error("Game folder in use")
        .WithDetail("another ZR9 Manager is saving this game folder; nothing was written")
        .InFile(PathToUtf8(PathFromUtf8(FolderKey(gameFolder)) / kLockFileName));
}

}  // namespace zr9
