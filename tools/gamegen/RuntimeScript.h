#pragma once

#include <string>

namespace zr9::gamegen {

// A made-up menu script, "FrontEnd\Runtime.fxp": pages of bitmaps, text objects and member
// lists, with CR LF line ends. It holds, once each, the lines the script patcher anchors its
// blocks to ("  Text _iu", "    :_iu", "  Text _oS", "    :_oS", "  Bitmap _yL", "    :_yL",
// "  Bitmap _hj", "    :_hj", "  Bitmap _5H", "    :_5H"), and the patcher's offsets after
// them (14 after _iu, 25 after _oS, 4 after the bitmaps) fall between two objects. No anchor
// stands between another anchor and its insertion point: there it would take that block's
// place.
std::string MakeRuntimeScript();

}  // namespace zr9::gamegen
