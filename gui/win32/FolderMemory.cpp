#include "gui/win32/FolderMemory.h"

#include <windows.h>

#include <string>

#include "platform/WideText.h"

namespace zr9::win32 {

namespace {

constexpr wchar_t kSettingsKey[] = L"Software\\zr9man\\zr9man";
constexpr wchar_t kLastGameFolder[] = L"LastGameFolder";

std::string LastGameFolder() {
    wchar_t folder[MAX_PATH * 4] = {};
    DWORD size = sizeof folder;
    // RRF_RT_REG_SZ: a value of another type, or one too long, reads as none.
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kLastGameFolder, RRF_RT_REG_SZ, nullptr,
                     folder, &size) != ERROR_SUCCESS) {
        return {};
    }
    return Utf8FromWideLossy(folder);
}

void RememberGameFolder(const std::string& utf8) {
    const std::wstring folder = WideFromUtf8(utf8);
    // Not remembering is no reason to stop: the folder is still used this time.
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, kLastGameFolder, REG_SZ, folder.c_str(),
                    static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

TFolderMemory RegistryMemory() {
    return {LastGameFolder, RememberGameFolder};
}

}  // namespace zr9::win32
