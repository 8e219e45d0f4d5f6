#include "ds/ByteCodecs.h"

#include <bit>
#include <cmath>

namespace zr9 {

std::uint16_t BytesToWord(std::uint8_t b0, std::uint8_t b1) {
    return static_cast<std::uint16_t>(b0 | (b1 << 8));
}

std::int32_t BytesToInt32(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    const std::uint32_t bits =
        static_cast<std::uint32_t>(b0) | (static_cast<std::uint32_t>(b1) << 8) |
        (static_cast<std::uint32_t>(b2) << 16) | (static_cast<std::uint32_t>(b3) << 24);
    return std::bit_cast<std::int32_t>(bits);
}

float BytesToSingle(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return std::bit_cast<float>(BytesToInt32(b0, b1, b2, b3));
}

std::string Int32ToBytes(std::int32_t value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
}

std::string SingleToBytes(float value) {
    if (value == 0.0f || std::isnan(value)) {
        return std::string(4, '\0');
    }
    return Int32ToBytes(std::bit_cast<std::int32_t>(value));
}

}  // namespace zr9
