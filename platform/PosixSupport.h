#pragma once

// What the POSIX half of the platform layer shares; only platform/*.cpp include it.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "common/Error.h"

namespace zr9::posix {

// The tool's error for a failed system call on `path`: "File not found", "Disk full", or
// "I/O error N" with the system's reason.
Error ErrorFromErrno(int code, const std::filesystem::path& path);

// What stands at a path that is not a regular file, for messages: "a folder", "a FIFO" ...
std::string KindOfNonFile(mode_t mode);

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();
    int Get() const { return fd_; }
    // Closes now and tells how it went: a failed close can mean lost data.
    int Close();

  private:
    int fd_;
};

// Opens a regular file, or a link to one, for reading; `info` tells its size. Anything else is
// refused before a byte is read: a FIFO would block for ever, a device would never end.
FileDescriptor OpenFileForReading(const std::filesystem::path& path, struct stat& info);

// Reads up to `count` bytes; fewer only at the end of the file.
std::size_t ReadFully(int fd, char* into, std::size_t count, const std::filesystem::path& path);
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path);

}  // namespace zr9::posix
