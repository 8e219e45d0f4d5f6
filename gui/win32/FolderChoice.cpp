#include "gui/win32/FolderChoice.h"

#include <windows.h>

#include <string>

namespace zr9::win32 {

namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\zr9man\\zr9man";
constexpr wchar_t kLastGameFolder[] = L"LastGameFolder";

std::wstring LastGameFolder() {
    wchar_t folder[MAX_PATH * 4] = {};
    DWORD size = sizeof folder;
    // RRF_RT_REG_SZ: a value of another type, or one too long, reads as none.
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kLastGameFolder, RRF_RT_REG_SZ, nullptr,
                     folder, &size) != ERROR_SUCCESS) {
        return {};
    }
    return folder;
}

void RememberGameFolder(const std::wstring& folder) {
    // Not remembering is no reason to stop: the folder is still used this time.
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kLastGameFolder, REG_SZ, folder.c_str(),
                    static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

std::optional<std::filesystem::path> ChooseGameFolder(const TDesktopServices& desktop) {
    const std::wstring chosen = desktop.ChooseFolder(nullptr, LastGameFolder());
    if (chosen.empty()) {
        return std::nullopt;
    }
    RememberGameFolder(chosen);
    return std::filesystem::path(chosen);
}

}  // namespace zr9::win32
