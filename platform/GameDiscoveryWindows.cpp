#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/GameDiscovery.h"

namespace zr9 {

namespace {

// No player has more installed programs than this; a registry that lists more is read no
// further.
constexpr DWORD kMostProgramsRead = 10000;

void AddFromEnvironment(std::vector<std::filesystem::path>& folders, const wchar_t* name) {
    if (const wchar_t* value = _wgetenv(name); value != nullptr && *value != L'\0') {
        folders.emplace_back(value);
    }
}

// The "InstallLocation" of every installed program under one uninstall key.
void AddInstallLocations(std::vector<std::filesystem::path>& folders, HKEY root, REGSAM view) {
    HKEY programs = nullptr;
    if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", 0,
                      KEY_READ | view, &programs) != ERROR_SUCCESS) {
        return;
    }
    wchar_t name[256];
    for (DWORD i = 0; i < kMostProgramsRead; ++i) {
        DWORD nameLength = sizeof name / sizeof name[0];
        const LONG status =
            RegEnumKeyExW(programs, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) {
            break;
        }
        if (status != ERROR_SUCCESS) {
            continue;
        }
        wchar_t location[MAX_PATH];
        DWORD size = sizeof location;
        if (RegGetValueW(programs, name, L"InstallLocation", RRF_RT_REG_SZ, nullptr, location,
                         &size) == ERROR_SUCCESS &&
            location[0] != L'\0') {
            folders.emplace_back(location);
        }
    }
    RegCloseKey(programs);
}

}  // namespace

TDiscoveryEnvironment DiscoveryEnvironmentOfProcess() {
    TDiscoveryEnvironment environment;
    AddFromEnvironment(environment.ProgramFolders, L"ProgramFiles");
    AddFromEnvironment(environment.ProgramFolders, L"ProgramFiles(x86)");
    AddFromEnvironment(environment.ProgramFolders, L"ProgramW6432");
    if (const wchar_t* drive = _wgetenv(L"SystemDrive"); drive != nullptr) {
        environment.ProgramFolders.push_back(std::filesystem::path(drive) / L"\\Games");
    }
    AddInstallLocations(environment.InstallFolders, HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY);
    AddInstallLocations(environment.InstallFolders, HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY);
    AddInstallLocations(environment.InstallFolders, HKEY_CURRENT_USER, 0);
    return environment;
}

}  // namespace zr9
