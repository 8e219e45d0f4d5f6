#include "platform/PathText.h"

#include <algorithm>

namespace zr9 {

// A POSIX file system takes the bytes of a name as they are; UTF-8 is their usual reading.
std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(utf8);
}

std::string PathToUtf8(const std::filesystem::path& path) {
    return path.native();
}

// The game's names hold no "\" inside a component: the scans pass over such names.
std::string GameNameAsPath(std::string_view gameName) {
    std::string path(gameName);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace zr9
