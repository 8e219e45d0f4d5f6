#include "desktop/DroppedSource.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

// The extension in UTF-8, as the tool spells every name on every system.
bool IsZipName(const std::filesystem::path& path) {
    return SameNameIgnoringCase(PathToUtf8(path.extension()), ".zip");
}

bool IsAddonSource(const std::string& dropped) {
    const std::filesystem::path path = PathFromUtf8(dropped);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::is_directory(status) ||
           (std::filesystem::is_regular_file(status) && IsZipName(path));
}

}  // namespace

std::optional<std::string> FirstAddonSource(const std::vector<std::string>& dropped) {
    const auto source = std::find_if(dropped.begin(), dropped.end(), IsAddonSource);
    if (source == dropped.end()) {
        return std::nullopt;
    }
    return *source;
}

}  // namespace zr9
