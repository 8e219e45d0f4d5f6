#include "desktop/FolderChoice.h"

#include "platform/PathText.h"

namespace zr9 {

std::optional<std::filesystem::path> StartFolder(const TStartRequest& request,
                                                 const TFolderMemory& memory,
                                                 const TFolderDialog& dialog) {
    if (!request.ChooseFolder) {
        return request.Folder;
    }
    const std::string chosen = dialog(memory.Recall());
    if (chosen.empty()) {
        return std::nullopt;
    }
    memory.Remember(chosen);
    return PathFromUtf8(chosen);
}

}  // namespace zr9
