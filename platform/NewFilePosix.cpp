#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/NewFilePrimitives.h"
#include "platform/PosixSupport.h"

namespace zr9::primitive {

namespace fs = std::filesystem;

std::intptr_t CreateNewFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw posix::ErrorFromErrno(errno, path);
    }
    return fd;
}

void WriteNewFile(std::intptr_t file, std::string_view bytes, const fs::path& path) {
    posix::WriteAll(static_cast<int>(file), bytes, path);
}

void CloseNewFile(std::intptr_t file, const fs::path& path) {
    const int fd = static_cast<int>(file);
#ifdef __linux__
    // Only a request: the disk takes these bytes while the next files are written.
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    if (::close(fd) != 0) {
        throw posix::ErrorFromErrno(errno, path);
    }
}

void AbandonNewFile(std::intptr_t file) {
    ::close(static_cast<int>(file));
}

void FlushClosedFile(const fs::path& path) {
    const posix::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.Get() < 0 || ::fsync(file.Get()) != 0) {
        throw posix::ErrorFromErrno(errno, path);
    }
}

}  // namespace zr9::primitive
