#include "app/Settings.h"

#include <filesystem>

#include "app/SettingsText.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

constexpr char kSettingsFile[] = "ZR9Man.ini";

std::filesystem::path SettingsPath(const TState& state) {
    return ResolveGamePath(state.GameFolder, kSettingsFile);
}

}  // namespace

void SaveSettings(const TState& state, const View& view) {
    ReplaceFile(SettingsPath(state), SettingsText(state, view));
}

void LoadSettings(TState& state, View& view) {
    const std::filesystem::path path = SettingsPath(state);
    if (!FileExists(path)) {
        return;
    }
    ApplySettings(ReadWholeFile(path), PathToUtf8(path), state, view);
}

}  // namespace zr9
