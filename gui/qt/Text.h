#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zr9::gui {

// Texts inside the tool are Windows-1252; the screen shows them converted.
QString ToScreen(std::string_view cp1252);

// A message as a box shows it: converted, with control characters written out as escapes, as
// the command line shows them; a name from a folder must not forge lines of the message.
QString MessageToScreen(std::string_view cp1252);
QString Utf8MessageToScreen(std::string_view utf8);

// The part of a list line that the user sees: the hidden record numbers behind ItemPad are
// left out, so they neither show at the edge of a wide list nor widen its columns.
std::string VisiblePart(const std::string& line);

}  // namespace zr9::gui
