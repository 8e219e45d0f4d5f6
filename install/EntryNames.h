#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr9 {

// An entry's name taken apart: its components in Windows-1252, as the game's file system
// holds them, or why the name cannot be written into a game folder.
struct TEntryName {
    std::vector<std::string> Components;  // Windows-1252
    std::optional<std::string> Refusal;   // the rule the name breaks
};

// The rules an entry name of an archive or a source folder must keep ("/" between folders,
// UTF-8): no absolute path, drive letter or network name, no "." or ".." component, no
// backslash (Windows reads it as a folder separator, so "a\..\..\x" climbs), no control
// character, none of < > : " | ? *, no name ending in a dot or a space, no device name (CON,
// NUL, COM1 ...), nothing the game's code page (Windows-1252) cannot hold. A folder's name may
// end in "/".
TEntryName CheckEntryName(std::string_view utf8);

// A program: the game and Windows load DLLs and run programs from the game folder, so an add-on
// never brings one.
bool IsProgramName(std::string_view cp1252);

}  // namespace zr9
