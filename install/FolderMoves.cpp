#include "install/FolderMoves.h"

#include "common/Error.h"
#include "platform/FileWritePrimitives.h"
#include "platform/PathText.h"

namespace zr9 {

namespace fs = std::filesystem;

void MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    const primitive::TNoOverwrite moved = primitive::MoveWithoutReplacing(from, to);
    if (moved.Kind == primitive::TNoOverwrite::TKind::TargetExists) {
        throw primitive::TargetExists(to);
    }
    if (moved.Kind != primitive::TNoOverwrite::TKind::Done) {
        throw primitive::SystemError(moved.Code, to);
    }
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw IoError(error.value()).WithDetail(error.message()).InFile(PathToUtf8(folder));
    }
}

}  // namespace zr9
