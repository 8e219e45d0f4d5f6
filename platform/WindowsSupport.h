#pragma once

// What the Windows half of the platform layer shares; only platform/*.cpp include it.

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "common/Error.h"

namespace zr9::windows {

// The tool's error for a failed call on `path`: "File not found", "Disk full", or "I/O error
// N" with Windows' reason; a file another program holds open says so.
Error ErrorFromWindows(DWORD code, const std::filesystem::path& path);
// The same for the calling thread's last error.
Error LastError(const std::filesystem::path& path);

// Closes a handle when it goes out of scope.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) {
        other.handle_ = INVALID_HANDLE_VALUE;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();
    HANDLE Get() const { return handle_; }
    // Closes now and tells whether it went well: a failed close can mean lost data.
    bool Close();

  private:
    HANDLE handle_;
};

// Opens a regular file for reading, letting others read, write and delete it meanwhile (the
// game does not expect the tool to lock its files). A folder or a device is refused before a
// byte is read: a device might never end.
FileHandle OpenFileForReading(const std::filesystem::path& path);

// The size of an open file.
std::uint64_t SizeOfOpenFile(HANDLE file, const std::filesystem::path& path);

// Reads up to `count` bytes; fewer only at the end of the file.
std::size_t ReadFully(HANDLE file, char* into, std::size_t count,
                      const std::filesystem::path& path);
void WriteAll(HANDLE file, std::string_view bytes, const std::filesystem::path& path);

}  // namespace zr9::windows
