#include "platform/TemporaryFile.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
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

// Names taken by other files are tried again with other letters, this many times.
constexpr unsigned kAttempts = 100;

// Letters and digits for the unique part of a name.
std::string UniquePart() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 generator{std::random_device{}()};
    std::string unique;
    for (std::size_t i = 0; i < kTemporaryUniqueLength; ++i) {
        unique += kLetters[generator() % 36];
    }
    return unique;
}

}  // namespace

TemporaryFile::TemporaryFile(const fs::path& target, const fs::path& model)
    : target_(target), model_(model) {
    // Everything below happens in this folder: a name swapped in later elsewhere is not met.
    const fs::path parent = target.parent_path();
    folder_ = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        throw posix::ErrorFromErrno(errno, target);
    }
    const int folder = static_cast<int>(folder_);
    const std::string prefix = TemporaryNamePrefix(target);
    // The kernel gives a new file the mode the umask allows; O_EXCL and O_NOFOLLOW never open
    // what stands at the name already.
    for (unsigned attempt = 0; handle_ < 0; ++attempt) {
        const std::string name = prefix + UniquePart();
        handle_ = ::openat(folder, name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle_ >= 0) {
            path_ = parent / name;
        } else if (errno != EEXIST || attempt == kAttempts) {
            const int code = errno;
            ::close(folder);
            folder_ = -1;
            throw posix::ErrorFromErrno(code, target);
        }
    }
    slot_ = TakeSlot(path_);
    // A save run as root in a player's folder leaves the player's files the player's: a file
    // takes the owner of the file it replaces or copies, a new one the owner of its folder. A
    // player who may not give a file away keeps it, as any new file of theirs.
    struct stat like {};
    bool modelled = false;
    if (model == target) {
        modelled = ::fstatat(folder, target.filename().c_str(), &like, AT_SYMLINK_NOFOLLOW) == 0;
        if (modelled && S_ISLNK(like.st_mode)) {
            Discard();
            throw IoError(ELOOP)
                .WithDetail(
                    "the file became a link after it was checked; ZR9 Manager does not "
                    "write through it, and nothing was written")
                .InFile(target.string());
        }
    } else if (!model.empty()) {
        modelled = ::stat(model.c_str(), &like) == 0;
    }
    if (!modelled && ::fstat(folder, &like) != 0) {
        return;
    }
    const int fd = static_cast<int>(handle_);
    const bool owned = like.st_uid == ::geteuid() && like.st_gid == ::getegid();
    if ((!owned && ::fchown(fd, like.st_uid, like.st_gid) != 0 && errno != EPERM) ||
        (modelled && ::fchmod(fd, like.st_mode & 07777) != 0)) {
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
        ::unlinkat(static_cast<int>(folder_), path_.filename().c_str(), 0);
        path_.clear();
    }
    if (folder_ >= 0) {
        ::close(static_cast<int>(folder_));
        folder_ = -1;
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

void TemporaryFile::TakeTargetsPlace() {
    const int folder = static_cast<int>(folder_);
    if (::renameat(folder, path_.filename().c_str(), folder, target_.filename().c_str()) != 0) {
        throw posix::ErrorFromErrno(errno, target_);
    }
    Keep();
}

void TemporaryFile::Keep() {
    path_.clear();
    FreeSlot(slot_);
    slot_ = -1;
}

}  // namespace zr9
