#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zr9 {

// Texts inside the tool are Windows-1252 bytes, as in the game's files; the file system and
// the screen speak UTF-8. The mapping is Windows' own: the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 and so on, so every byte
// round-trips.
std::string Cp1252ToUtf8(std::string_view cp1252);

// The Windows-1252 form of a UTF-8 text, or nothing when the text is not valid UTF-8 or
// holds a character that Windows-1252 lacks.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// The Windows-1252 form of a UTF-8 text for messages: a character without one, or a byte
// that is not UTF-8, becomes "?".
std::string Utf8ToCp1252Lossy(std::string_view utf8);

// Whether Windows could hold a file or folder of this name (Windows-1252 bytes): no control
// characters, none of \ / : * ? " < > |, no trailing space or dot, no device name (CON, NUL,
// COM1, LPT1 ... with or without an extension).
bool IsWindowsFileName(std::string_view cp1252);

}  // namespace zr9
