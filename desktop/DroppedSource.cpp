#include "desktop/DroppedSource.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/PathText.h"

namespace zr9 {

namespace {

bool IsZipName(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension.size() == 4 &&
           std::equal(extension.begin(), extension.end(), ".zip", [](char got, char zip) {
               return std::tolower(static_cast<unsigned char>(got)) == zip;
           });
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
