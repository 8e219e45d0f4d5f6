#include <unistd.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/Player.h"

namespace zr9::test {
namespace fs = std::filesystem;

int RunAsPlayer(const std::function<int()>& action) {
    const TChildEnd end = RunInChild([&] { return DropRoot() ? action() : kNotAPlayer; });
    return end.Exited ? end.Status : -end.Status;
}

void WriteProtectForPlayer(const fs::path& file, const fs::path& top) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() == 0) {
        const TPlainUser user = PlainUser();
        (void)::chown(file.c_str(), user.Uid, user.Gid);
    }
    for (fs::path folder = file.parent_path(); folder != top.parent_path() && !folder.empty();
         folder = folder.parent_path()) {
        fs::permissions(folder, fs::perms::all);
    }
}

}  // namespace zr9::test
