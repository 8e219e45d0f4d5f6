#include "app/Settings.h"

#include <filesystem>

#include "app/SettingsText.h"
#include "app/WriteRoles.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

std::filesystem::path SettingsPath(const TState& state) {
    return ResolveInGame(state, kSettingsFileName);
}

}  // namespace

void SaveSettings(const TState& state) {
    const std::string text = SettingsText(state);
    const std::filesystem::path target =
        ReplaceableFileInside(PathFromUtf8(state.GameFolder), SettingsPath(state));
    CheckWritesApart(state, {{kSettingsFileName, target, 0}});
    if (!HoldsBytes(target, text)) {
        ReplaceCheckedFile(target, text);
    }
}

void LoadSettings(TState& state) {
    const std::filesystem::path path = SettingsPath(state);
    if (!FileExists(path)) {
        return;
    }
    ApplySettings(ReadWholeFile(path), PathToUtf8(path), state);
}

}  // namespace zr9
