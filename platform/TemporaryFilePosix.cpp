#include "platform/TemporaryFile.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/PosixSupport.h"
#include "platform/TemporaryName.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

// The temporary files that exist now, for the signal handler, which may only read plain memory:
// fixed slots of paths, each published by its flag once the path is in place. The tool never
// holds more than a couple at once; one that finds no slot is left to the next start-up.
constexpr int kSlots = 8;
char slotPaths[kSlots][PATH_MAX];
volatile std::sig_atomic_t slotInUse[kSlots];

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM};
struct sigaction previousActions[std::size(kCleanedSignals)];

void RemoveTemporaryFilesAndStop(int signal) {
    for (int i = 0; i < kSlots; ++i) {
        if (slotInUse[i]) {
            ::unlink(slotPaths[i]);
        }
    }
    // Then the signal does what it did before: as a rule, it ends the process.
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
        if (kCleanedSignals[i] == signal) {
            ::sigaction(signal, &previousActions[i], nullptr);
        }
    }
    ::raise(signal);
}

void CleanUpOnInterrupts() {
    static const bool installed = [] {
        for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
            ::sigaction(kCleanedSignals[i], nullptr, &previousActions[i]);
            const bool ignored = !(previousActions[i].sa_flags & SA_SIGINFO) &&
                                 previousActions[i].sa_handler == SIG_IGN;
            if (ignored) {
                continue;  // a signal the process ignores stays ignored
            }
            struct sigaction action {};
            action.sa_handler = RemoveTemporaryFilesAndStop;
            sigemptyset(&action.sa_mask);
            ::sigaction(kCleanedSignals[i], &action, nullptr);
        }
        return true;
    }();
    (void)installed;
}

int TakeSlot(const fs::path& path) {
    CleanUpOnInterrupts();
    const std::string& native = path.native();
    if (native.size() >= PATH_MAX) {
        return -1;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!slotInUse[i]) {
            std::memcpy(slotPaths[i], native.c_str(), native.size() + 1);
            std::atomic_signal_fence(std::memory_order_seq_cst);
            slotInUse[i] = 1;
            return i;
        }
    }
    return -1;
}

void FreeSlot(int slot) {
    if (slot >= 0) {
        slotInUse[slot] = 0;
    }
}

}  // namespace

TemporaryFile::TemporaryFile(const fs::path& target, fs::perms permissions) : target_(target) {
    // mkostemp fills in the unique part.
    std::string pattern = (target.parent_path() / TemporaryNamePrefix(target)).string() +
                          std::string(kTemporaryUniqueLength, 'X');
    handle_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (handle_ < 0) {
        throw posix::ErrorFromErrno(errno, target);
    }
    path_ = pattern;
    slot_ = TakeSlot(path_);
    if (::fchmod(static_cast<int>(handle_), static_cast<mode_t>(permissions & fs::perms::mask)) !=
        0) {
        const int code = errno;
        Discard();
        throw posix::ErrorFromErrno(code, target);
    }
}

TemporaryFile::~TemporaryFile() {
    Discard();
}

void TemporaryFile::Discard() {
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
        handle_ = -1;
    }
    if (!path_.empty()) {
        ::unlink(path_.c_str());
        path_.clear();
    }
    FreeSlot(slot_);
    slot_ = -1;
}

void TemporaryFile::Write(std::string_view bytes) {
    posix::WriteAll(static_cast<int>(handle_), bytes, target_);
}

void TemporaryFile::CopyFrom(const fs::path& from) {
    struct stat info {};
    const posix::FileDescriptor source = posix::OpenFileForReading(from, info);
    std::vector<char> piece(1 << 20);
    while (const std::size_t got =
               posix::ReadFully(source.Get(), piece.data(), piece.size(), from)) {
        Write(std::string_view(piece.data(), got));
    }
}

void TemporaryFile::Finish() {
    if (::fsync(static_cast<int>(handle_)) != 0) {
        throw posix::ErrorFromErrno(errno, target_);
    }
    const int result = ::close(static_cast<int>(handle_));
    handle_ = -1;
    if (result != 0) {
        throw posix::ErrorFromErrno(errno, target_);
    }
}

void TemporaryFile::Keep() {
    path_.clear();
    FreeSlot(slot_);
    slot_ = -1;
}

}  // namespace zr9
