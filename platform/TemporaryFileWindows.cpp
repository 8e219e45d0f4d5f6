#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cwchar>

#include "platform/FileWritePrimitives.h"
#include "platform/PathText.h"
#include "platform/TemporaryFile.h"
#include "platform/TemporaryName.h"
#include "platform/WindowsSupport.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

// The attributes a new file takes over from the one it replaces or copies.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Gives a new file the attributes of the old one, as far as a file can take them.
void KeepAttributes(const fs::path& file, DWORD old) {
    if (old != INVALID_FILE_ATTRIBUTES) {
        ::SetFileAttributesW(file.c_str(), (old & kKeptAttributes) ? (old & kKeptAttributes)
                                                                   : FILE_ATTRIBUTE_NORMAL);
    }
}

// The temporary files that exist now, for the console's Ctrl-C handler, which runs on a thread
// of its own: fixed slots of paths, each published by its flag once the path is in place. The
// tool never holds more than a couple at once; one that finds no slot, or whose path is longer
// than a slot, is left to the next start-up.
constexpr int kSlots = 8;
constexpr std::size_t kSlotLength = 1024;
wchar_t slotPaths[kSlots][kSlotLength];
std::atomic<bool> slotInUse[kSlots];

// Ctrl-C, Ctrl-Break, a closed console window, a logoff or shutdown: the files go, then Windows
// goes on as it would have (as a rule, it ends the process).
BOOL WINAPI RemoveTemporaryFiles(DWORD) {
    for (int i = 0; i < kSlots; ++i) {
        if (slotInUse[i].load()) {
            ::DeleteFileW(slotPaths[i]);
        }
    }
    return FALSE;
}

int TakeSlot(const fs::path& path) {
    static const bool installed = ::SetConsoleCtrlHandler(RemoveTemporaryFiles, TRUE) != 0;
    (void)installed;
    const std::wstring& native = path.native();
    if (native.size() >= kSlotLength) {
        return -1;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!slotInUse[i].load()) {
            std::wmemcpy(slotPaths[i], native.c_str(), native.size() + 1);
            slotInUse[i].store(true);
            return i;
        }
    }
    return -1;
}

void FreeSlot(int slot) {
    if (slot >= 0) {
        slotInUse[slot].store(false);
    }
}

HANDLE Native(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Letters and digits for the unique part of a name, different in each process and attempt.
std::wstring UniquePart(unsigned attempt) {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t seed = (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^
                         ::GetTickCount64() ^ (std::uint64_t{attempt} * 0x9E3779B97F4A7C15u);
    std::wstring unique;
    for (std::size_t i = 0; i < kTemporaryUniqueLength; ++i) {
        unique += kLetters[seed % 36];
        seed /= 36;
    }
    return unique;
}

}  // namespace

// Windows files have no permission bits; whoever replaces a file gives the new one the old
// one's attributes.
TemporaryFile::TemporaryFile(const fs::path& target, const fs::path& model)
    : target_(target), model_(model) {
    const fs::path prefix = target.parent_path() / PathFromUtf8(TemporaryNamePrefix(target));
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = prefix.native() + UniquePart(attempt);
        // Shared for deletion, so that the Ctrl-C handler can remove it while it is open.
        const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(handle);
            path_ = name;
            slot_ = TakeSlot(path_);
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    throw windows::LastError(target);
}

TemporaryFile::~TemporaryFile() {
    Discard();
}

void TemporaryFile::Discard() {
    if (handle_ != -1) {
        ::CloseHandle(Native(handle_));
        handle_ = -1;
    }
    if (!path_.empty()) {
        ::DeleteFileW(path_.c_str());
        path_.clear();
    }
    FreeSlot(slot_);
    slot_ = -1;
}

void TemporaryFile::Write(std::string_view bytes) {
    windows::WriteAll(Native(handle_), bytes, target_);
}

void TemporaryFile::CopyFrom(const fs::path& from) {
    const windows::FileHandle source = windows::OpenFileForReading(from);
    std::string piece(1 << 20, '\0');
    while (const std::size_t got =
               windows::ReadFully(source.Get(), piece.data(), piece.size(), from)) {
        Write(std::string_view(piece.data(), got));
    }
}

void TemporaryFile::Finish() {
    if (!::FlushFileBuffers(Native(handle_))) {
        throw windows::LastError(target_);
    }
    const bool closed = ::CloseHandle(Native(handle_)) != 0;
    handle_ = -1;
    if (!closed) {
        throw windows::LastError(target_);
    }
    if (!model_.empty()) {
        KeepAttributes(path_, ::GetFileAttributesW(model_.c_str()));
    }
}

void TemporaryFile::TakeTargetsPlace() {
    primitive::MoveReplacing(path_, target_);
    Keep();
}

void TemporaryFile::Keep() {
    path_.clear();
    FreeSlot(slot_);
    slot_ = -1;
}

}  // namespace zr9
