#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr9 {

// An entry's name as UTF-8. The archive's word comes first: the UTF-8 flag, or an Info-ZIP
// Unicode path field whose checksum matches the stored name. Else the stored name is taken
// as UTF-8 when it is valid UTF-8 (as tools on Linux write names), and as code page 437
// otherwise (as older tools on Windows write them). Fails when the flag claims UTF-8 for a
// name that is not.
std::string EntryNameAsUtf8(std::string_view stored, bool utf8Flag, std::string_view extra);

// The UTF-8 form of code page 437 bytes, the zip format's original code page.
std::string Cp437ToUtf8(std::string_view cp437);

bool IsValidUtf8(std::string_view text);

}  // namespace zr9
