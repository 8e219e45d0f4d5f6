#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace zr9 {

// Little-endian, two's complement, IEEE 754 single precision: the numbers of the game's
// binary files. Inline but for the rarely used: the files hold millions of numbers.
inline std::uint16_t BytesToWord(std::uint8_t b0, std::uint8_t b1) {
    return static_cast<std::uint16_t>(b0 | (b1 << 8));
}
inline std::int32_t BytesToInt32(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                 std::uint8_t b3) {
    const std::uint32_t bits =
        static_cast<std::uint32_t>(b0) | (static_cast<std::uint32_t>(b1) << 8) |
        (static_cast<std::uint32_t>(b2) << 16) | (static_cast<std::uint32_t>(b3) << 24);
    return std::bit_cast<std::int32_t>(bits);
}
inline float BytesToSingle(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return std::bit_cast<float>(BytesToInt32(b0, b1, b2, b3));
}

std::string Int32ToBytes(std::int32_t value);
// The bits a float is written as: its IEEE 754 bits, except that negative zero and NaN are
// written as 0.
inline std::int32_t SingleToBits(float value) {
    return value == 0.0f || std::isnan(value) ? 0 : std::bit_cast<std::int32_t>(value);
}

}  // namespace zr9
