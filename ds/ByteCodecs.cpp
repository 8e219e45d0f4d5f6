#include "ds/ByteCodecs.h"

#include <bit>

namespace zr9 {

std::string Int32ToBytes(std::int32_t value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
}

}  // namespace zr9
