#include <windows.h>

#include "platform/LockFile.h"
#include "platform/WindowsSupport.h"

namespace zr9 {

std::intptr_t OpenLockFile(const std::filesystem::path& path) {
    // FILE_FLAG_OPEN_REPARSE_POINT: a link in the lock file's place is opened itself, never
    // followed out of the game folder.
    const HANDLE file = ::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw windows::LastError(path);
    }
    return reinterpret_cast<std::intptr_t>(file);
}

bool TryLockOpenFile(std::intptr_t file, const std::filesystem::path& path) {
    OVERLAPPED start{};
    if (::LockFileEx(reinterpret_cast<HANDLE>(file),
                     LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
        return true;
    }
    const DWORD code = ::GetLastError();
    if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) {
        return false;
    }
    throw windows::ErrorFromWindows(code, path);
}

void CloseLockFile(std::intptr_t file) {
    ::CloseHandle(reinterpret_cast<HANDLE>(file));
}

}  // namespace zr9
