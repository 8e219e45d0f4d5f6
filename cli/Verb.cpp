#include "cli/Verb.h"

#include "platform/PathText.h"

namespace zr9::cli {

std::filesystem::path TCommonOptions::StartFolder() const {
    return PathFromUtf8(GameFolder);
}

std::filesystem::path TCommonOptions::FileUnderStartFolder(const std::string& utf8) const {
    const std::filesystem::path file = PathFromUtf8(utf8);
    if (GameFolderOption == nullptr || GameFolderOption->count() == 0) {
        return file;
    }
    return StartFolder() / file;
}

}  // namespace zr9::cli
