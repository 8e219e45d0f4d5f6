#include "platform/WindowsSupport.h"

#include <algorithm>
#include <system_error>

#include "platform/PathText.h"

namespace zr9::windows {
namespace fs = std::filesystem;

namespace {

// One call reads or writes at most this much: the calls count bytes in a DWORD.
constexpr std::size_t kLargestTransfer = std::size_t{1} << 30;

}  // namespace

Error ErrorFromWindows(DWORD code, const fs::path& path) {
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
        return FileNotFound().InFile(PathToUtf8(path));
    }
    if (code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL) {
        return DiskFull().InFile(PathToUtf8(path));
    }
    const bool heldOpen = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
    return IoError(static_cast<int>(code))
        .WithDetail(heldOpen ? "another program has the file open; close it (is the game running?)"
                             : std::system_category().message(static_cast<int>(code)))
        .InFile(PathToUtf8(path));
}

Error LastError(const fs::path& path) {
    return ErrorFromWindows(::GetLastError(), path);
}

FileHandle::~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle_);
    }
}

bool FileHandle::Close() {
    const bool closed = ::CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
}

FileHandle OpenFileForReading(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        throw FileNotFound().WithDetail("it is a folder, not a file").InFile(PathToUtf8(path));
    }
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        throw LastError(path);
    }
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) {
        throw FileNotFound().WithDetail("it is a device, not a file").InFile(PathToUtf8(path));
    }
    return file;
}

std::uint64_t SizeOfOpenFile(HANDLE file, const fs::path& path) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size)) {
        throw LastError(path);
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t ReadFully(HANDLE file, char* into, std::size_t count, const fs::path& path) {
    std::size_t filled = 0;
    while (filled < count) {
        const auto wanted = static_cast<DWORD>(std::min(count - filled, kLargestTransfer));
        DWORD got = 0;
        if (!::ReadFile(file, into + filled, wanted, &got, nullptr)) {
            throw LastError(path);
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    return filled;
}

void WriteAll(HANDLE file, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const auto wanted = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr)) {
            throw LastError(path);
        }
        bytes.remove_prefix(written);
    }
}

}  // namespace zr9::windows
