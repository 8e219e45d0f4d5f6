// What the file system operations are alike on every system.
#include "platform/FileSystem.h"

#include <system_error>

namespace zr9 {
namespace fs = std::filesystem;

bool FileExists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

bool HoldsBytes(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // A file of another size cannot hold them: it is not read.
    if (!FileExists(path) || fs::file_size(path, error) != bytes.size() || error) {
        return false;
    }
    return ReadWholeFile(path, bytes.size()) == bytes;
}

}  // namespace zr9
