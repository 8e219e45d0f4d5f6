#include <errno.h>  // program_invocation_short_name
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "common/Error.h"
#include "platform/FolderOwner.h"
#include "platform/PosixSupport.h"

namespace zr9 {

namespace {

Error CannotAct(int code, const std::filesystem::path& folder, const std::string& owner) {
    return IoError(code)
        .WithDetail("started as root in a folder of user " + owner +
                    ", ZR9 Manager cannot act as that user (" +
                    std::generic_category().message(code) + "); run it as " + owner)
        .InFile(folder.string());
}

}  // namespace

std::optional<TFolderOwner> ActAsOwnerOf(const std::filesystem::path& folder) {
    if (::geteuid() != 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        throw posix::ErrorFromErrno(errno, folder);
    }
    if (info.st_uid == 0) {
        return std::nullopt;
    }
    // glibc keeps the name the program was started by.
    TFolderOwner owner{std::to_string(info.st_uid), info.st_uid, info.st_gid,
                       program_invocation_short_name};
    std::vector<char> buffer(1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    ::getpwuid_r(info.st_uid, &entry, buffer.data(), buffer.size(), &found);
    if (found) {
        owner.Name = found->pw_name;
        owner.Group = found->pw_gid;
    }
    // A user the system knows keeps the groups it gives them; one it does not know has the
    // folder's group alone.
    const gid_t group = owner.Group;
    const int grouped = found ? ::initgroups(found->pw_name, group) : ::setgroups(1, &group);
    if (grouped != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(info.st_uid, info.st_uid, info.st_uid) != 0) {
        throw CannotAct(errno, folder, owner.Name);
    }
    if (::setuid(0) == 0) {
        throw CannotAct(EPERM, folder, owner.Name);
    }
    return owner;
}

}  // namespace zr9
