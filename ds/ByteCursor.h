#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/Error.h"

namespace zr9 {

// Reads a file's bytes front to back. Every read is checked here, once: a read past the end
// fails with "Read beyond end of file", naming the file and the offset where the read began.
class ByteReader {
  public:
    ByteReader(std::string_view bytes, std::string file) : bytes_(bytes), file_(std::move(file)) {}

    std::string_view Take(std::size_t count);
    void Skip(std::size_t count) { Take(count); }
    std::uint8_t Byte();
    std::uint16_t Word();
    std::int32_t Int32();
    float Single();

    // The next `count` bytes without moving on; shorter near the end.
    std::string_view Peek(std::size_t count) const;

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    const std::string& File() const { return file_; }

    // An error of this file at the current offset (or at `offset`).
    Error Here(Error error) const { return error.InFile(file_).AtOffset(offset_); }
    Error At(Error error, std::size_t offset) const { return error.InFile(file_).AtOffset(offset); }

  private:
    std::string_view bytes_;
    std::string file_;
    std::size_t offset_ = 0;
};

// Collects the bytes of a file in memory, to be written in one go.
class ByteWriter {
  public:
    void Reserve(std::size_t size) { out_.reserve(size); }
    void Bytes(std::string_view bytes) { out_.append(bytes); }
    void Byte(std::uint8_t value) { out_ += static_cast<char>(value); }
    void Word(std::uint16_t value);
    void Int32(std::int32_t value);
    void Single(float value);

    const std::string& Data() const { return out_; }
    std::string Take() { return std::move(out_); }

  private:
    std::string out_;
};

}  // namespace zr9
