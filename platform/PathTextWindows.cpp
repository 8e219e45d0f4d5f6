#include "platform/PathText.h"

#include "platform/WideText.h"

namespace zr9 {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(WideFromUtf8(utf8));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    return Utf8FromWideLossy(path.native());
}

std::string GameNameAsPath(std::string_view gameName) {
    return std::string(gameName);
}

}  // namespace zr9
