#include "ds/ByteCursor.h"

#include <algorithm>

namespace zr9 {

std::string_view ByteReader::Peek(std::size_t count) const {
    return bytes_.substr(offset_, std::min(count, Remaining()));
}

void ByteWriter::Word(std::uint16_t value) {
    Byte(static_cast<std::uint8_t>(value & 0xFF));
    Byte(static_cast<std::uint8_t>(value >> 8));
}

namespace {
// The room made ahead of small pieces at a time.
constexpr std::size_t kRoomAhead = 4096;
}  // namespace

void ByteWriter::Grow(std::size_t count) {
    // Past the memory reserved, the string doubles it.
    buffer_.resize(used_ + std::max(count, kRoomAhead));
}

void ByteWriter::Append(std::string_view bytes) {
    buffer_.resize(used_);
    buffer_.append(bytes);
    used_ = buffer_.size();
}

}  // namespace zr9
