#include <system_error>

#include "platform/ExactEntry.h"

namespace zr9 {

// The file system tells letter case apart: an entry found is spelled as asked.
bool HasExactEntry(const std::filesystem::path& folder, const std::filesystem::path& name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(folder / name, error));
}

}  // namespace zr9
