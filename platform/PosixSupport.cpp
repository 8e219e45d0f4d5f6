#include "platform/PosixSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zr9::posix {

Error ErrorFromErrno(int code, const std::filesystem::path& path) {
    Error error = code == ENOENT ? FileNotFound()
                  : code == ENOSPC
                      ? DiskFull()
                      : IoError(code).WithDetail(std::generic_category().message(code));
    return error.InFile(path.string());
}

std::string KindOfNonFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return S_ISCHR(mode) || S_ISBLK(mode) ? "a device" : "not a regular file";
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int FileDescriptor::Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
}

FileDescriptor OpenFileForReading(const std::filesystem::path& path, struct stat& info) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer; on a regular file it changes nothing.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) {
        throw ErrorFromErrno(errno, path);
    }
    if (::fstat(file.Get(), &info) != 0) {
        throw ErrorFromErrno(errno, path);
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileNotFound()
            .WithDetail("it is " + KindOfNonFile(info.st_mode) + ", not a file")
            .InFile(path.string());
    }
    return file;
}

std::size_t ReadFully(int fd, char* into, std::size_t count, const std::filesystem::path& path) {
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::read(fd, into + filled, count - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrorFromErrno(errno, path);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrorFromErrno(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace zr9::posix
