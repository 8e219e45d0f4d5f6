#pragma once

#include <string_view>

#include "tools/gamegen/BytesOut.h"

namespace zr9::gamegen {

// A text of the scenery and mission files: a 16-bit length, then, unless the text is empty,
// its bytes and a 0 byte. An empty text has no terminator. "Range check error" for a text
// longer than the length can say.
void WriteAddonText(TBytesOut& out, std::string_view text);

}  // namespace zr9::gamegen
