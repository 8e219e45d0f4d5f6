#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/LockFile.h"
#include "platform/PosixSupport.h"

namespace zr9 {

std::intptr_t OpenLockFile(const std::filesystem::path& path) {
    // Read access is enough for the lock, so a lock file that root made stays usable for the
    // player. Never through a link, and a FIFO in its place must not block the open.
    const int fd = ::open(
        path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        if (code == ELOOP || code == EISDIR) {
            throw IoError(code)
                .WithDetail(std::string("the lock file is ") +
                            (code == ELOOP ? "a link" : "a folder") + "; remove it")
                .InFile(path.string());
        }
        throw posix::ErrorFromErrno(code, path);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw IoError(EINVAL)
            .WithDetail("the lock file is " + posix::KindOfNonFile(info.st_mode) + "; remove it")
            .InFile(path.string());
    }
    // Every user who may work in the folder opens the lock for reading, whatever the umask of
    // the run that made it.
    constexpr mode_t kReadableByAll = S_IRUSR | S_IRGRP | S_IROTH;
    if ((info.st_mode & kReadableByAll) != kReadableByAll && info.st_uid == ::geteuid()) {
        (void)::fchmod(fd, (info.st_mode & 07777) | kReadableByAll);
    }
    return fd;
}

bool TryLockOpenFile(std::intptr_t file, const std::filesystem::path& path) {
    if (::flock(static_cast<int>(file), LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    if (errno == EWOULDBLOCK || errno == EINTR) {
        return false;
    }
    throw posix::ErrorFromErrno(errno, path);
}

void CloseLockFile(std::intptr_t file) {
    ::close(static_cast<int>(file));
}

}  // namespace zr9
