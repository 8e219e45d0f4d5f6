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

// The part of a list line that the player sees: the hidden record numbers behind ItemPad are
// left out, so they neither show at the edge of a wide list nor widen it.
std::string VisiblePart(const std::string& line);

}  // namespace zr9::win32
