#include "ds/ByteCursor.h"

#include <algorithm>

#include "ds/ByteCodecs.h"

namespace zr9 {

namespace {
std::uint8_t ByteAt(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}
}  // namespace

std::string_view ByteReader::Take(std::size_t count) {
    if (count > Remaining()) {
        throw Here(ReadBeyondEndOfFile());
    }
    const std::string_view taken = bytes_.substr(offset_, count);
    offset_ += count;
    return taken;
}

std::uint8_t ByteReader::Byte() {
    return ByteAt(Take(1), 0);
}

std::uint16_t ByteReader::Word() {
    const std::string_view b = Take(2);
    return BytesToWord(ByteAt(b, 0), ByteAt(b, 1));
}

std::int32_t ByteReader::Int32() {
    const std::string_view b = Take(4);
    return BytesToInt32(ByteAt(b, 0), ByteAt(b, 1), ByteAt(b, 2), ByteAt(b, 3));
}

float ByteReader::Single() {
    const std::string_view b = Take(4);
    return BytesToSingle(ByteAt(b, 0), ByteAt(b, 1), ByteAt(b, 2), ByteAt(b, 3));
}

std::string_view ByteReader::Peek(std::size_t count) const {
    return bytes_.substr(offset_, std::min(count, Remaining()));
}

void ByteWriter::Word(std::uint16_t value) {
    Byte(static_cast<std::uint8_t>(value & 0xFF));
    Byte(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::Single(float value) {
    Bytes(SingleToBytes(value));
}

void ByteWriter::Grow(std::size_t count) {
    buffer_.resize(std::max(2 * buffer_.size(), used_ + count));
}

}  // namespace zr9
