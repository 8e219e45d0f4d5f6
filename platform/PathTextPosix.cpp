#include "platform/PathText.h"

namespace zr9 {

// A POSIX file system takes the bytes of a name as they are; UTF-8 is their usual reading.
std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(utf8);
}

std::string PathToUtf8(const std::filesystem::path& path) {
    return path.native();
}

}  // namespace zr9
