#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr9::gamegen {

// Bytes of a file being made, every number least significant byte first, as the game's
// files keep them.
class TBytesOut {
  public:
    void Byte(std::uint8_t value);
    void Word(std::uint16_t value);
    void Int32(std::int32_t value);
    // The IEEE 754 single-precision bytes of the value, as they are.
    void Float(float value);
    void Bytes(std::string_view bytes);

    std::size_t Size() const { return bytes_.size(); }
    std::string Take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

}  // namespace zr9::gamegen
