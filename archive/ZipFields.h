#pragma once

// The zip format's little-endian fields and extra fields, for the archive's own readers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/ControlCharacters.h"
#include "common/Error.h"

namespace zr9 {

inline std::uint16_t LittleEndian16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

inline std::uint32_t LittleEndian32(const char* p) {
    return static_cast<std::uint32_t>(LittleEndian16(p)) |
           (static_cast<std::uint32_t>(LittleEndian16(p + 2)) << 16);
}

inline std::uint64_t LittleEndian64(const char* p) {
    return static_cast<std::uint64_t>(LittleEndian32(p)) |
           (static_cast<std::uint64_t>(LittleEndian32(p + 4)) << 32);
}

// The data of the first extra field with this id; an extra block that runs past its room ends
// where its room ends.
inline std::optional<std::string_view> ExtraField(std::string_view extra, std::uint16_t id) {
    while (extra.size() >= 4) {
        const std::uint16_t fieldId = LittleEndian16(extra.data());
        const std::uint16_t size = LittleEndian16(extra.data() + 2);
        if (size > extra.size() - 4) {
            return std::nullopt;
        }
        if (fieldId == id) {
            return extra.substr(4, size);
        }
        extra.remove_prefix(4 + std::size_t{size});
    }
    return std::nullopt;
}

// The refusal of an archive, or of one of its entries when `entry` is not empty.
inline Error ZipRefused(const std::string& archive, std::string_view entry, std::string why) {
    std::string detail = entry.empty()
                             ? std::move(why)
                             : "entry \"" + EscapeControlCharacters(entry) + "\" " + std::move(why);
    return std::move(Error("Zip archive refused").WithDetail(std::move(detail)).InFile(archive));
}

}  // namespace zr9
