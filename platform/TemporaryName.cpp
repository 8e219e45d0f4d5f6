#include "platform/TemporaryName.h"

#include <cctype>
#include <system_error>

#include "platform/PathText.h"
#include "platform/TemporaryFile.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = ".zr9tmp.";

}  // namespace

std::string TemporaryNamePrefix(const fs::path& target) {
    return "." + PathToUtf8(target.filename()) + std::string(kMarker);
}

fs::path TemporaryNameLike(const fs::path& target) {
    return target.parent_path() /
           PathFromUtf8(TemporaryNamePrefix(target) + std::string(kTemporaryUniqueLength, 'x'));
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() < 1 + 1 + kMarker.size() + kTemporaryUniqueLength || name.front() != '.') {
        return false;
    }
    const std::size_t marker = name.size() - kTemporaryUniqueLength - kMarker.size();
    if (name.substr(marker, kMarker.size()) != kMarker) {
        return false;
    }
    for (const char c : name.substr(name.size() - kTemporaryUniqueLength)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

bool RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::error_code error;
    bool removed = false;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (IsTemporaryName(PathToUtf8(it->path().filename())) &&
            fs::is_regular_file(it->symlink_status(kindError))) {
            removed = fs::remove(it->path(), kindError) || removed;
        }
    }
    return removed;
}

}  // namespace zr9
