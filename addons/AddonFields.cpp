/*
 * Decodes the two field kinds of add-on files, moving the caller's reader past each one.
 */
#include "addons/AddonFields.h"

#include <algorithm>

namespace zr9 {

std::uint8_t ReadLowByte(ByteReader& in) {
    return static_cast<std::uint8_t>(in.Word() & 0xFF);
}

std::string ReadAddonText(ByteReader& in) {
    const std::size_t length = in.Word();
    if (length == 0) {
        return {};
    }
    // Taking the terminator too leaves the reader on the next field.
    const std::string_view bytes = in.Take(length + 1);
    return std::string(bytes.substr(0, std::min(bytes.find('\0'), length)));
}

}  // namespace zr9
