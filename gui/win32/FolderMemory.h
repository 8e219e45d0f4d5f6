#pragma once

#include "desktop/FolderChoice.h"

namespace zr9::win32 {

// The game folder picked last, remembered for the player in the registry
// (HKEY_CURRENT_USER\Software\zr9man\zr9man, where the program's settings would stand on
// Windows).
TFolderMemory RegistryMemory();

}  // namespace zr9::win32
