#include "platform/FolderOwner.h"

namespace zr9 {

// A Windows administrator's files keep their owners through the system's own inheritance.
std::optional<TFolderOwner> ActAsOwnerOf(const std::filesystem::path&) {
    return std::nullopt;
}

}  // namespace zr9
