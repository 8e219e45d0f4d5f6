#include "tools/gamegen/BytesOut.h"

#include <bit>

namespace zr9::gamegen {

namespace {
void LittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}
}  // namespace

void TBytesOut::Byte(std::uint8_t value) {
    bytes_ += static_cast<char>(value);
}

void TBytesOut::Word(std::uint16_t value) {
    LittleEndian(bytes_, value, 2);
}

void TBytesOut::Int32(std::int32_t value) {
    LittleEndian(bytes_, static_cast<std::uint32_t>(value), 4);
}

void TBytesOut::Float(float value) {
    LittleEndian(bytes_, std::bit_cast<std::uint32_t>(value), 4);
}

void TBytesOut::Bytes(std::string_view bytes) {
    bytes_ += bytes;
}

}  // namespace zr9::gamegen
