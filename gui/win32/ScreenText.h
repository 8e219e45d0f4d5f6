#pragma once

#include <string>
#include <string_view>

namespace zr9::win32 {

// Texts inside the tool are Windows-1252; the wide API shows them converted.
std::wstring ToScreen(std::string_view cp1252);

// A message as a box shows it: converted, with control characters written out as escapes, as
// the command line shows them; a name from a folder must not forge lines of the message.
std::wstring MessageToScreen(std::string_view cp1252);
std::wstring Utf8MessageToScreen(std::string_view utf8);
// A message of several lines (a question of the tool's own): each line as MessageToScreen
// shows it, the line breaks kept.
std::wstring LinesToScreen(std::string_view cp1252);

}  // namespace zr9::win32
