#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace zr9 {

// Why the game cannot use the entry of a listing that is not Usable, for a message
// (Windows-1252): a name that is not UTF-8 (as unpacked from a Windows archive, in the game's
// code page) is told with its bytes and a command that renames it; any other with what Windows
// cannot hold.
std::string WhyNameIsUnusable(const TFolderEntry& entry);

}  // namespace zr9
