#pragma once

#include <string_view>

#include "ds/ByteCursor.h"

namespace zr9 {

// The lines of a text file, read and written over the byte cursor.

// The next line, without its end: a line ends with LF, and a CR right before that LF belongs
// to the end. The last line may lack an end. A read at the end of the bytes gives an empty
// line, as the game's tools read text.
std::string_view ReadTextLine(ByteReader& reader);

// Writes a line followed by CR LF, the line end of the game's text files.
void WriteTextLine(ByteWriter& writer, std::string_view line);

}  // namespace zr9
