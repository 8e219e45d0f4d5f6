#pragma once

#include <cstdint>
#include <string>

namespace zr9 {

// Little-endian, two's complement, IEEE 754 single precision: the numbers of the game's
// binary files.
std::uint16_t BytesToWord(std::uint8_t b0, std::uint8_t b1);
std::int32_t BytesToInt32(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);
float BytesToSingle(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);

std::string Int32ToBytes(std::int32_t value);
// The float's IEEE 754 bytes, except that negative zero and NaN are written as four 0 bytes.
std::string SingleToBytes(float value);

}  // namespace zr9
