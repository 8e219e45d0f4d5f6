#include "app/SettingsOnDisk.h"

#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"

namespace zr9 {

std::optional<std::string> SettingsOnDisk(const TState& state) {
    const std::filesystem::path path = ResolveGamePath(state.GameFolder, kSettingsFileName);
    if (!FileExists(path)) {
        return std::nullopt;
    }
    try {
        return ReadWholeFile(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool WriteSettingsAtClose(const TState& state, View& view, bool choicesChanged,
                          const std::optional<std::string>& known) {
    if (!choicesChanged) {
        return false;
    }
    if (SettingsOnDisk(state) == known) {
        return true;
    }
    return view.AskYesNo(std::string(kSettingsFileName) +
                             " was changed by another program (zr9man-cli select, say) since "
                             "this window read it, and the choices in this window differ.\n\n"
                             "Keep the choices of this window, replacing those in the file? "
                             "No keeps the file's choices.",
                         "Settings changed");
}

}  // namespace zr9
