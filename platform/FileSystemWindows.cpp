#include <windows.h>
// <windows.h> names ReplaceFileW so; the tool's own ReplaceFile is meant here.
#undef ReplaceFile

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "common/Error.h"
#include "platform/Cp1252.h"
#include "platform/FileSizeLimit.h"
#include "platform/FileSystem.h"
#include "platform/FileWritePrimitives.h"
#include "platform/PathText.h"
#include "platform/WideText.h"
#include "platform/WindowsOrder.h"
#include "platform/WindowsSupport.h"

namespace zr9 {
namespace fs = std::filesystem;
using windows::ErrorFromWindows;
using windows::LastError;

namespace {

std::string ReadUpTo(const fs::path& path, std::size_t maxBytes, std::uint64_t limit) {
    const windows::FileHandle file = windows::OpenFileForReading(path);
    const std::uint64_t size = windows::SizeOfOpenFile(file.Get(), path);
    CheckSizeWithinLimit(path, size, limit);
    // Exactly the size the file had when it was opened: a file that grows meanwhile is read as
    // it was, one that shrinks ends early.
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(size, maxBytes)), '\0');
    bytes.resize(windows::ReadFully(file.Get(), bytes.data(), bytes.size(), path));
    return bytes;
}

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

bool IsExistsCode(DWORD code) {
    return code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS;
}

// The file system, or the two folders' being on different ones, allows no hard link.
bool CannotLink(DWORD code) {
    return code == ERROR_NOT_SAME_DEVICE || code == ERROR_INVALID_FUNCTION ||
           code == ERROR_NOT_SUPPORTED || code == ERROR_TOO_MANY_LINKS;
}

}  // namespace

bool PathExists(const fs::path& path) {
    // The attributes of the entry itself: a link to nothing exists too.
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::string> WhyNotReadable(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return "it does not exist";
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return "it is a folder";
    }
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
            return "it is a link to nothing";
        }
        return std::system_category().message(static_cast<int>(code));
    }
    const windows::FileHandle file(handle);
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) {
        return "it is a device";
    }
    return std::nullopt;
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
        // A link's attributes are its own: whether it leads to a regular file asks the target.
        entry.IsFile = !entry.IsFolder && FileExists(entry.Path);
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
    // NTFS gives this order already; FAT, exFAT and network shares give their own.
    SortInWindowsOrder(entries);
    return entries;
}

void CheckFileSize(const fs::path& path, std::uint64_t limit) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) &&
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CheckSizeWithinLimit(
            path, (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
            limit);
    }
}

std::string ReadWholeFile(const fs::path& path, std::uint64_t limit) {
    return ReadUpTo(path, SIZE_MAX, limit);
}

std::string ReadFilePrefix(const fs::path& path, std::size_t maxBytes) {
    return ReadUpTo(path, maxBytes, UINT64_MAX);
}

TFileStamp StampOfFile(const fs::path& path) {
    // No access asked for: the stamp is there even while another program holds the file.
    const windows::FileHandle file(
        ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        throw LastError(path);
    }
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

fs::path EnterableFolder(const fs::path& folder, std::string_view what) {
    // Windows resolves ".." in the text of the path, before it looks at any link.
    const std::wstring given = folder.empty() ? L"." : folder.native();
    std::wstring resolved(MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(resolved.size()),
                                      resolved.data(), nullptr);
    if (length >= resolved.size()) {
        resolved.resize(length);
        length = ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(resolved.size()),
                                    resolved.data(), nullptr);
    }
    DWORD code = length == 0 ? ::GetLastError() : 0;
    resolved.resize(length);
    if (code == 0) {
        const DWORD attributes = ::GetFileAttributesW(resolved.c_str());
        code = attributes == INVALID_FILE_ATTRIBUTES      ? ::GetLastError()
               : !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? ERROR_DIRECTORY
                                                          : 0;
    }
    if (code != 0) {
        const bool missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
        Error error = missing ? FileNotFound() : IoError(static_cast<int>(code));
        throw error
            .WithDetail("cannot enter " + std::string(what) + ": " +
                        std::system_category().message(static_cast<int>(code)))
            .InFile(PathToUtf8(folder));
    }
    return resolved;
}

void CheckMayReplace(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        throw IoError(ERROR_ACCESS_DENIED)
            .WithDetail("the file is read-only")
            .InFile(PathToUtf8(path));
    }
}

// Windows tells whether a folder takes new files only when one is made there.
void CheckMayCreateIn(const fs::path&) {}

void CheckNameFits(const fs::path& path, const fs::path& file, std::string_view what) {
    // NTFS and FAT hold names of 255 UTF-16 units.
    constexpr std::size_t kLongestName = 255;
    if (path.filename().native().size() > kLongestName) {
        throw IoError(ERROR_FILENAME_EXCED_RANGE)
            .WithDetail(std::string(what) + " " + PathToUtf8(path.filename()) +
                        " would be longer than the system takes; move the game folder to a "
                        "shorter path")
            .InFile(PathToUtf8(file));
    }
}

namespace primitive {

Error SystemError(int code, const fs::path& path) {
    return ErrorFromWindows(static_cast<DWORD>(code), path);
}

Error TargetExists(const fs::path& to) {
    return ErrorFromWindows(ERROR_FILE_EXISTS, to).WithDetail("a file of that name exists already");
}

fs::path FileBehind(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
        return AsSpelledOnDisk(path);
    }
    const fs::path target = fs::canonical(path, error);
    if (error) {
        throw ErrorFromWindows(static_cast<DWORD>(error.value()), path);
    }
    return AsSpelledOnDisk(target);
}

void MoveReplacing(const fs::path& from, const fs::path& to) {
    if (!::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw ReplaceFailure(::GetLastError(), to);
    }
}

// Without MOVEFILE_REPLACE_EXISTING an existing target fails the move.
TNoOverwrite MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    const DWORD code = ::GetLastError();
    return {IsExistsCode(code) ? TNoOverwrite::TKind::TargetExists : TNoOverwrite::TKind::Failed,
            static_cast<int>(code)};
}

TNoOverwrite HardLink(const fs::path& from, const fs::path& to) {
    if (::CreateHardLinkW(to.c_str(), from.c_str(), nullptr)) {
        return {};
    }
    const DWORD code = ::GetLastError();
    return {IsExistsCode(code) ? TNoOverwrite::TKind::TargetExists
            : CannotLink(code) ? TNoOverwrite::TKind::NoHardLinks
                               : TNoOverwrite::TKind::Failed,
            static_cast<int>(code)};
}

// MOVEFILE_WRITE_THROUGH has made the folder's change lasting already.
void SyncFolder(const fs::path&) {}

bool RemoveEntry(const fs::path& path) {
    return ::DeleteFileW(path.c_str()) != 0;
}

}  // namespace primitive

}  // namespace zr9
