#include <windows.h>

#include "platform/ExactEntry.h"

namespace zr9 {

bool HasExactEntry(const std::filesystem::path& folder, const std::filesystem::path& name) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW((folder / name).c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::FindClose(search);
    // A name with wildcards finds other entries; none of them is spelled as asked.
    return name.native() == found.cFileName;
}

}  // namespace zr9
