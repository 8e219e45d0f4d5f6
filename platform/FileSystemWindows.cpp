#include <windows.h>
// <windows.h> names ReplaceFileW so; the tool's own ReplaceFile is meant here.
#undef ReplaceFile

#include <cstdint>
#include <system_error>

#include "common/Error.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "platform/WideText.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

// Windows' own codes are the tool's I/O error numbers, as the game's platform reports them.
Error ErrorFromWindows(DWORD code, const fs::path& path) {
    Error error = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? FileNotFound()
                  : code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL
                      ? DiskFull()
                      : IoError(static_cast<int>(code));
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) {
        error.WithDetail("another program has the file open; close it (is the game running?)");
    }
    return error.InFile(PathToUtf8(path));
}

Error LastError(const fs::path& path) {
    return ErrorFromWindows(::GetLastError(), path);
}

// Closes a handle when it goes out of scope.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    HANDLE Get() const { return handle_; }
    // Closes now and reports the result: a failed close can mean lost data.
    bool Close() {
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

// Reading lets others read, write and delete meanwhile, as the game does not expect the tool
// to lock its files.
FileHandle OpenForReading(const fs::path& path) {
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw LastError(path);
    }
    return FileHandle(handle);
}

std::string ReadUpTo(const fs::path& path, std::size_t maxBytes) {
    const FileHandle file = OpenForReading(path);
    LARGE_INTEGER size{};
    const std::size_t expected =
        ::GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0
            ? static_cast<std::size_t>(std::min<std::uint64_t>(size.QuadPart, SIZE_MAX))
            : 65536;
    std::string bytes(std::min(maxBytes, expected), '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        if (filled == bytes.size()) {
            // The file grew while being read, or its size was not known.
            bytes.resize(std::min(maxBytes, bytes.size() * 2));
        }
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1 << 30));
        DWORD got = 0;
        if (!::ReadFile(file.Get(), bytes.data() + filled, wanted, &got, nullptr)) {
            throw LastError(path);
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

void WriteAll(HANDLE file, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr)) {
            throw LastError(path);
        }
        bytes.remove_prefix(written);
    }
}

// A name for a temporary file beside `target`, in the same pattern as on other systems so that
// whatever clears stale ones finds them all.
std::wstring TemporaryName(const fs::path& target, unsigned attempt) {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::uint64_t seed = (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32) ^
                         ::GetTickCount64() ^ (std::uint64_t{attempt} * 0x9E3779B97F4A7C15u);
    std::wstring suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += kLetters[seed % 36];
        seed /= 36;
    }
    return (target.parent_path() / (L"." + target.filename().native() + L".zr9tmp." + suffix))
        .native();
}

// A new, empty file beside `target`, removed again unless Release() says it was moved.
class TemporaryBeside {
  public:
    explicit TemporaryBeside(const fs::path& target) : target_(target) {
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            const std::wstring name = TemporaryName(target, attempt);
            const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE) {
                handle_ = handle;
                path_ = name;
                return;
            }
            if (::GetLastError() != ERROR_FILE_EXISTS) {
                break;
            }
        }
        throw LastError(target);
    }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;
    ~TemporaryBeside() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
        if (!path_.empty()) {
            ::DeleteFileW(path_.c_str());
        }
    }

    const fs::path& Path() const { return path_; }

    // Writes the bytes, flushes and closes the file; from then on only Path() remains.
    void Write(std::string_view bytes) {
        WriteAll(handle_, bytes, target_);
        if (!::FlushFileBuffers(handle_)) {
            throw LastError(target_);
        }
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        if (!closed) {
            throw LastError(target_);
        }
    }

    // The file now belongs to whoever moved it; it is no longer removed.
    void Release() { path_.clear(); }

  private:
    fs::path target_;
    fs::path path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The existing file's name as its folder spells it: Windows matches names whatever their
// letter case, and a file replaced under another spelling would take that spelling.
fs::path AsSpelledOnDisk(const fs::path& path) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(path.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return path;
    }
    ::FindClose(search);
    return path.parent_path() / found.cFileName;
}

// The attributes a new file takes over from the one it replaces.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Why a file could not be replaced. Windows refuses to replace a file that another program
// holds open with "access denied", as it does for a file nobody may change: asking for the
// right to delete it tells the two apart.
Error ReplaceFailure(DWORD code, const fs::path& target) {
    if (code == ERROR_ACCESS_DENIED) {
        const HANDLE probe = ::CreateFileW(target.c_str(), DELETE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, 0, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            ::CloseHandle(probe);
        } else if (::GetLastError() == ERROR_SHARING_VIOLATION) {
            code = ERROR_SHARING_VIOLATION;
        }
    }
    return ErrorFromWindows(code, target);
}

Error TargetExists(const fs::path& to) {
    return ErrorFromWindows(ERROR_FILE_EXISTS, to).WithDetail("a file of that name exists already");
}

// Gives a new file the attributes of the old one, as far as a file can take them.
void KeepAttributes(const fs::path& file, DWORD old) {
    if (old != INVALID_FILE_ATTRIBUTES) {
        ::SetFileAttributesW(file.c_str(), (old & kKeptAttributes) ? (old & kKeptAttributes)
                                                                   : FILE_ATTRIBUTE_NORMAL);
    }
}

void CopyNoOverwrite(const fs::path& from, const fs::path& to) {
    if (::GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
        throw TargetExists(to);
    }
    const std::string bytes = ReadWholeFile(from);
    TemporaryBeside temporary(to);
    temporary.Write(bytes);
    KeepAttributes(temporary.Path(), ::GetFileAttributesW(from.c_str()));
    // Without MOVEFILE_REPLACE_EXISTING an existing target fails the move.
    if (!::MoveFileExW(temporary.Path().c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = ::GetLastError();
        throw code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS
            ? TargetExists(to)
            : ErrorFromWindows(code, to);
    }
    temporary.Release();
}

// The file system, or the two folders' being on different ones, allows no hard link.
bool CannotLink(DWORD code) {
    return code == ERROR_NOT_SAME_DEVICE || code == ERROR_INVALID_FUNCTION ||
           code == ERROR_NOT_SUPPORTED || code == ERROR_TOO_MANY_LINKS;
}

}  // namespace

bool FileExists(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<TFolderEntry> ListFolder(const fs::path& folder) {
    std::vector<TFolderEntry> entries;
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // No entry at all is "file not found" too, but only a drive's root has no "." entry.
        if (::GetLastError() == ERROR_FILE_NOT_FOUND && FolderExists(folder)) {
            return entries;
        }
        throw LastError(folder);
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") {
            continue;
        }
        TFolderEntry entry;
        entry.Path = folder / name;
        entry.NativeName = Utf8FromWideLossy(name);
        entry.IsFolder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        const std::optional<std::string> utf8 = Utf8FromWide(name);
        if (const auto cp1252 = utf8 ? Utf8ToCp1252(*utf8) : std::nullopt;
            cp1252 && IsWindowsFileName(*cp1252)) {
            entry.Name = *cp1252;
            entry.Usable = true;
        }
        entries.push_back(std::move(entry));
    } while (::FindNextFileW(search, &found));
    const DWORD code = ::GetLastError();
    ::FindClose(search);
    if (code != ERROR_NO_MORE_FILES) {
        throw ErrorFromWindows(code, folder);
    }
    return entries;
}

std::string ReadWholeFile(const fs::path& path) {
    return ReadUpTo(path, SIZE_MAX);
}

std::string ReadFilePrefix(const fs::path& path, std::size_t maxBytes) {
    return ReadUpTo(path, maxBytes);
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // A link keeps pointing at the file it named: the file behind it is replaced.
    const bool isLink = fs::is_symlink(fs::symlink_status(path, error));
    const fs::path target = AsSpelledOnDisk(isLink ? fs::canonical(path, error) : path);
    if (isLink && error) {
        throw ErrorFromWindows(static_cast<DWORD>(error.value()), path);
    }
    const DWORD old = ::GetFileAttributesW(target.c_str());
    if (old != INVALID_FILE_ATTRIBUTES && (old & FILE_ATTRIBUTE_READONLY)) {
        throw IoError(ERROR_ACCESS_DENIED)
            .WithDetail("the file is read-only")
            .InFile(PathToUtf8(target));
    }

    TemporaryBeside temporary(target);
    temporary.Write(bytes);
    KeepAttributes(temporary.Path(), old);
    if (!::MoveFileExW(temporary.Path().c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw ReplaceFailure(::GetLastError(), target);
    }
    temporary.Release();
}

bool CopyFileNoOverwrite(const fs::path& from, const fs::path& to) {
    try {
        CopyNoOverwrite(from, to);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING an existing target fails the move.
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

TFileStamp StampOfFile(const fs::path& path) {
    // No access asked for: the stamp is there even while another program holds the file.
    const HANDLE handle =
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw LastError(path);
    }
    const FileHandle file(handle);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.Get(), &info)) {
        throw LastError(path);
    }
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    // Windows counts the modification time in steps of 100 ns.
    const std::uint64_t modified =
        join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    return {info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
            join(info.nFileSizeHigh, info.nFileSizeLow), static_cast<std::int64_t>(modified * 100)};
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw LastError(path);
    }
    FileHandle file(handle);
    WriteAll(file.Get(), bytes, path);
    if (!::FlushFileBuffers(file.Get()) || !file.Close()) {
        throw LastError(path);
    }
}

void LinkOrCopyNoOverwrite(const fs::path& from, const fs::path& to) {
    if (::CreateHardLinkW(to.c_str(), from.c_str(), nullptr)) {
        return;
    }
    const DWORD code = ::GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) {
        throw TargetExists(to);
    }
    if (!CannotLink(code)) {
        throw ErrorFromWindows(code, to);
    }
    CopyNoOverwrite(from, to);
}

void RenameOver(const fs::path& from, const fs::path& to) {
    if (!::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw ReplaceFailure(::GetLastError(), to);
    }
}

void RemoveFile(const fs::path& path) {
    ::DeleteFileW(path.c_str());
}

}  // namespace zr9
