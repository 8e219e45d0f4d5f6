#include "platform/FileSystem.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "common/Error.h"
#include "platform/Cp1252.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

Error ErrorFromErrno(int code, const fs::path& path) {
    Error error = code == ENOENT ? FileNotFound() : code == ENOSPC ? DiskFull() : IoError(code);
    return error.InFile(path.string());
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    // Closes now and reports the result: a failed close can mean lost data.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

FileDescriptor OpenForReading(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw ErrorFromErrno(errno, path);
    }
    return FileDescriptor(fd);
}

std::string ReadUpTo(const fs::path& path, std::size_t maxBytes) {
    FileDescriptor fd = OpenForReading(path);
    struct stat info {};
    const std::size_t expected = ::fstat(fd.Get(), &info) == 0 && info.st_size > 0
                                     ? static_cast<std::size_t>(info.st_size)
                                     : 65536;
    std::string bytes(std::min(maxBytes, expected), '\0');
    std::size_t filled = 0;
    while (filled < maxBytes) {
        if (filled == bytes.size()) {
            // The file grew while being read, or its size was not known.
            bytes.resize(std::min(maxBytes, bytes.size() * 2));
        }
        const ssize_t got = ::read(fd.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrorFromErrno(errno, path);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrorFromErrno(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A new, empty file beside `target`, removed again unless Commit() moves it into place.
class TemporaryBeside {
  public:
    explicit TemporaryBeside(const fs::path& target) : target_(target) {
        std::string pattern =
            (target.parent_path() / ("." + target.filename().string() + ".zr9tmp.XXXXXX")).string();
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) {
            throw ErrorFromErrno(errno, target);
        }
        fd_ = fd;
        path_ = pattern;
    }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;
    ~TemporaryBeside() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }

    int Fd() const { return fd_; }
    const fs::path& Path() const { return path_; }

    // Flushes and closes the file; from then on only Path() remains.
    void Finish() {
        if (::fsync(fd_) != 0) {
            throw ErrorFromErrno(errno, target_);
        }
        const int result = ::close(fd_);
        fd_ = -1;
        if (result != 0) {
            throw ErrorFromErrno(errno, target_);
        }
    }

    // The file now belongs to whoever moved it; it is no longer removed.
    void Release() { path_.clear(); }

  private:
    fs::path target_;
    fs::path path_;
    int fd_ = -1;
};

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

Error TargetExists(const fs::path& to) {
    return ErrorFromErrno(EEXIST, to).WithDetail("a file of that name exists already");
}

// 0, or the errno of the failure; EEXIST when the target exists.
int RenameNoReplaceCode(const fs::path& from, const fs::path& to) {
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

// A copy that keeps the permissions, complete under its name or not there at all.
void CopyNoOverwrite(const fs::path& from, const fs::path& to) {
    if (fs::exists(fs::symlink_status(to))) {
        throw TargetExists(to);
    }
    const std::string bytes = ReadWholeFile(from);
    struct stat source {};
    if (::stat(from.c_str(), &source) != 0) {
        throw ErrorFromErrno(errno, from);
    }
    TemporaryBeside temporary(to);
    if (::fchmod(temporary.Fd(), source.st_mode & 07777) != 0) {
        throw ErrorFromErrno(errno, to);
    }
    WriteAll(temporary.Fd(), bytes, to);
    temporary.Finish();
    if (const int code = RenameNoReplaceCode(temporary.Path(), to); code != 0) {
        throw code == EEXIST ? TargetExists(to) : ErrorFromErrno(code, to);
    }
    temporary.Release();
    SyncFolder(to.parent_path());
}

// The file system has no hard links here, or not for this file.
bool CannotLink(int code) {
    return code == EXDEV || code == EPERM || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS;
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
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
        if (const auto name = Utf8ToCp1252(entry.NativeName); name && IsWindowsFileName(*name)) {
            entry.Name = *name;
            entry.Usable = true;
        }
        entries.push_back(std::move(entry));
    }
    if (error) {
        throw ErrorFromErrno(error.value(), folder);
    }
    return entries;
}

std::string ReadWholeFile(const fs::path& path) {
    return ReadUpTo(path, SIZE_MAX);
}

std::string ReadFilePrefix(const fs::path& path, std::size_t maxBytes) {
    return ReadUpTo(path, maxBytes);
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

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw ErrorFromErrno(errno, path);
    }
    FileDescriptor file(fd);
    WriteAll(file.Get(), bytes, path);
    if (::fsync(file.Get()) != 0 || file.Close() != 0) {
        throw ErrorFromErrno(errno, path);
    }
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // A link keeps pointing at the file it named: the file behind it is replaced.
    const bool isLink = fs::is_symlink(fs::symlink_status(path, error));
    const fs::path target = isLink ? fs::canonical(path, error) : path;
    if (isLink && error) {
        throw ErrorFromErrno(error.value(), path);
    }
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();

    TemporaryBeside temporary(target);
    if (::fchmod(temporary.Fd(), mode) != 0) {
        throw ErrorFromErrno(errno, target);
    }
    WriteAll(temporary.Fd(), bytes, target);
    temporary.Finish();
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
        throw ErrorFromErrno(errno, target);
    }
    temporary.Release();
    SyncFolder(target.parent_path());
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
    return RenameNoReplaceCode(from, to) == 0;
}

void LinkOrCopyNoOverwrite(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        SyncFolder(to.parent_path());
        return;
    }
    const int code = errno;
    if (code == EEXIST) {
        throw TargetExists(to);
    }
    if (!CannotLink(code)) {
        throw ErrorFromErrno(code, to);
    }
    CopyNoOverwrite(from, to);
}

void RenameOver(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throw ErrorFromErrno(errno, to);
    }
    SyncFolder(to.parent_path());
}

void RemoveFile(const fs::path& path) {
    ::unlink(path.c_str());
}

}  // namespace zr9
