#include <windows.h>

#include "platform/NewFilePrimitives.h"
#include "platform/WindowsSupport.h"

namespace zr9::primitive {

namespace fs = std::filesystem;

namespace {

HANDLE Native(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

}  // namespace

std::intptr_t CreateNewFile(const fs::path& path) {
    // CREATE_NEW fails on any name that stands, a link's included.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw windows::LastError(path);
    }
    return reinterpret_cast<std::intptr_t>(file);
}

void WriteNewFile(std::intptr_t file, std::string_view bytes, const fs::path& path) {
    windows::WriteAll(Native(file), bytes, path);
}

// Windows has no call that starts a file's bytes for the disk without waiting for them: the
// file is flushed as it is closed.
void CloseNewFile(std::intptr_t file, const fs::path& path) {
    const bool flushed = ::FlushFileBuffers(Native(file)) != 0;
    const DWORD code = ::GetLastError();
    const bool closed = ::CloseHandle(Native(file)) != 0;
    if (!flushed) {
        throw windows::ErrorFromWindows(code, path);
    }
    if (!closed) {
        throw windows::LastError(path);
    }
}

void AbandonNewFile(std::intptr_t file) {
    ::CloseHandle(Native(file));
}

void FlushClosedFile(const fs::path&) {}

}  // namespace zr9::primitive
