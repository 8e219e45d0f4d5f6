#include "platform/FileSystem.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "common/Error.h"
#include "platform/Cp1252.h"
#include "platform/FileSizeLimit.h"
#include "platform/FileWritePrimitives.h"
#include "platform/PosixSupport.h"
#include "platform/WindowsOrder.h"

namespace zr9 {
namespace fs = std::filesystem;
using posix::ErrorFromErrno;

namespace {

std::string ReadUpTo(const fs::path& path, std::size_t maxBytes, std::uint64_t limit) {
    struct stat info {};
    const posix::FileDescriptor file = posix::OpenFileForReading(path, info);
    const auto size = static_cast<std::uint64_t>(info.st_size);
    CheckSizeWithinLimit(path, size, limit);
    // Exactly the size the file had when it was opened: a file that grows meanwhile is read as
    // it was, one that shrinks ends early.
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(size, maxBytes)), '\0');
    bytes.resize(posix::ReadFully(file.Get(), bytes.data(), bytes.size(), path));
    return bytes;
}

// The file system has no hard links here, or not for this file.
bool CannotLink(int code) {
    return code == EXDEV || code == EPERM || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS;
}

// 0, or the reason the rename failed.
int RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // The file system cannot rename without replacing: a hard link fails on an existing
    // target just the same.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

bool PathExists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::string> WhyNotReadable(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        if (code == ENOENT) {
            return PathExists(path) ? "it is a link to nothing" : "it does not exist";
        }
        return std::generic_category().message(code);
    }
    if (!S_ISREG(info.st_mode)) {
        return "it is " + posix::KindOfNonFile(info.st_mode);
    }
    if (::access(path.c_str(), R_OK) != 0) {
        return std::generic_category().message(errno);
    }
    return std::nullopt;
}

std::vector<TFolderEntry> ListFolder(const fs::path& folder) {
    std::vector<TFolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        throw ErrorFromErrno(error.value(), folder);
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        TFolderEntry entry;
        entry.Path = it->path();
        entry.NativeName = entry.Path.filename().string();
        std::error_code kindError;
        entry.IsFolder = it->is_directory(kindError);
        entry.IsFile = it->is_regular_file(kindError);
        if (const auto name = Utf8ToCp1252(entry.NativeName); name && IsWindowsFileName(*name)) {
            entry.Name = *name;
            entry.Usable = true;
        }
        entries.push_back(std::move(entry));
    }
    if (error) {
        throw ErrorFromErrno(error.value(), folder);
    }
    SortInWindowsOrder(entries);
    return entries;
}

void CheckFileSize(const fs::path& path, std::uint64_t limit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        CheckSizeWithinLimit(path, static_cast<std::uint64_t>(info.st_size), limit);
    }
}

std::string ReadWholeFile(const fs::path& path, std::uint64_t limit) {
    return ReadUpTo(path, SIZE_MAX, limit);
}

std::string ReadFilePrefix(const fs::path& path, std::size_t maxBytes) {
    return ReadUpTo(path, maxBytes, UINT64_MAX);
}

TFileStamp StampOfFile(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        throw ErrorFromErrno(errno, path);
    }
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

fs::path EnterableFolder(const fs::path& folder, std::string_view what) {
    const std::unique_ptr<char, decltype(&::free)> resolved(
        ::realpath(folder.empty() ? "." : folder.c_str(), nullptr), &::free);
    struct stat info {};
    int code = 0;
    if (!resolved || ::stat(resolved.get(), &info) != 0) {
        code = errno;
    } else if (!S_ISDIR(info.st_mode)) {
        code = ENOTDIR;
    } else if (::access(resolved.get(), X_OK) != 0) {
        code = errno;
    }
    if (code != 0) {
        Error error = code == ENOENT ? FileNotFound() : IoError(code);
        throw error
            .WithDetail("cannot enter " + std::string(what) + ": " +
                        std::generic_category().message(code))
            .InFile(folder.string());
    }
    return resolved.get();
}

void CheckMayReplace(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return;  // nothing there to protect
    }
    // Root may write anything, but a file without a single write permission was protected on
    // purpose, as rm takes it.
    if ((info.st_mode & 0222) == 0) {
        throw ErrorFromErrno(EACCES, path).WithDetail("the file is write-protected");
    }
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
        throw ErrorFromErrno(errno, path);
    }
}

void CheckMayCreateIn(const fs::path& folder) {
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
        const int code = errno;
        throw IoError(code)
            .WithDetail("the folder takes no new files: " + std::generic_category().message(code))
            .InFile(folder.string());
    }
}

void CheckNameFits(const fs::path& path, const fs::path& file, std::string_view what) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const long longestName = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameLimit =
        longestName > 0 ? static_cast<std::size_t>(longestName) : NAME_MAX;
    if (path.native().size() >= PATH_MAX || path.filename().native().size() > nameLimit) {
        throw IoError(ENAMETOOLONG)
            .WithDetail(std::generic_category().message(ENAMETOOLONG) + ": " + std::string(what) +
                        " " + path.filename().string() +
                        " would be longer than the system takes; move the game folder to a "
                        "shorter path")
            .InFile(file.string());
    }
}

namespace primitive {

Error SystemError(int code, const fs::path& path) {
    return ErrorFromErrno(code, path);
}

Error TargetExists(const fs::path& to) {
    return IoError(EEXIST).WithDetail("a file of that name exists already").InFile(to.string());
}

fs::path FileBehind(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
        return path;
    }
    const fs::path target = fs::canonical(path, error);
    if (error) {
        throw ErrorFromErrno(error.value(), path);
    }
    return target;
}

TNoOverwrite MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    const int code = RenameWithoutReplacing(from, to);
    return {code == 0        ? TNoOverwrite::TKind::Done
            : code == EEXIST ? TNoOverwrite::TKind::TargetExists
                             : TNoOverwrite::TKind::Failed,
            code};
}

TNoOverwrite HardLink(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        return {};
    }
    const int code = errno;
    return {code == EEXIST     ? TNoOverwrite::TKind::TargetExists
            : CannotLink(code) ? TNoOverwrite::TKind::NoHardLinks
                               : TNoOverwrite::TKind::Failed,
            code};
}

void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool RemoveEntry(const fs::path& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace primitive

}  // namespace zr9
