#include "tools/gamegen/AddonFields.h"

#include <cstdint>

#include "common/Error.h"

namespace zr9::gamegen {

void WriteAddonText(TBytesOut& out, std::string_view text) {
    if (text.size() > 0xFFFF) {
        throw RangeCheckError().WithDetail("an add-on text of " + std::to_string(text.size()) +
                                           " bytes; at most 65535 fit");
    }
    out.Word(static_cast<std::uint16_t>(text.size()));
    if (!text.empty()) {
        out.Bytes(text);
        out.Byte(0);
    }
}

}  // namespace zr9::gamegen
