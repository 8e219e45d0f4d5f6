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
// A message of several lines (a question of the tool's own): each line as MessageToScreen
// shows it, the line breaks kept.
QString LinesToScreen(std::string_view cp1252);

}  // namespace zr9::gui
