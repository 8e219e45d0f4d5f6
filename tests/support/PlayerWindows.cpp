#include "tests/support/Player.h"

namespace zr9::test {
namespace fs = std::filesystem;

int RunAsPlayer(const std::function<int()>& action) {
    return action();
}

// The read-only attribute; folders need nothing.
void WriteProtectForPlayer(const fs::path& file, const fs::path&) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace zr9::test
