#include "common/ControlCharacters.h"

#include <cstdint>
#include <cstdio>

namespace zr9 {

namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The length of the UTF-8 sequence at the start of `text` (well formed, shortest form, no
// surrogates), or 0 when there is none.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const bool overlong = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xF0 && byte(1) < 0x90);
    const bool beyond = (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF4 && byte(1) >= 0x90);
    return overlong || beyond ? 0 : length;
}

}  // namespace

std::string EscapeControlCharacters(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t length = SequenceLength(utf8);
        const auto first = static_cast<std::uint8_t>(utf8[0]);
        if (length == 0) {
            shown += Hex("\\x%02x", first);
            utf8.remove_prefix(1);
            continue;
        }
        const auto second = length > 1 ? static_cast<std::uint8_t>(utf8[1]) : 0u;
        if (first == '\n') {
            shown += "\\n";
        } else if (first == '\r') {
            shown += "\\r";
        } else if (first == '\t') {
            shown += "\\t";
        } else if (first < 0x20 || first == 0x7F) {
            shown += Hex("\\x%02x", first);
        } else if (first == 0xC2 && second < 0xA0) {
            shown += Hex("\\u%04x", second);  // U+0080 to U+009F, the C1 controls
        } else {
            shown.append(utf8.substr(0, length));
        }
        utf8.remove_prefix(length);
    }
    return shown;
}

}  // namespace zr9
