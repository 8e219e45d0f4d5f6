#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "common/Error.h"
#include "ds/ByteCodecs.h"

namespace zr9 {

// Reads a file's bytes front to back. Every read is checked here, once: a read past the end
// fails with "Read beyond end of file", naming the file and the offset where the read began.
class ByteReader {
  public:
    ByteReader(std::string_view bytes, std::string file) : bytes_(bytes), file_(std::move(file)) {}

    // Inline: a reader of the block format takes millions of values.
    std::string_view Take(std::size_t count) {
        if (count > Remaining()) {
            throw Here(ReadBeyondEndOfFile());
        }
        const std::string_view taken(bytes_.data() + offset_, count);
        offset_ += count;
        return taken;
    }
    void Skip(std::size_t count) { Take(count); }
    std::uint8_t Byte() { return ByteOf(Take(1), 0); }
    std::uint16_t Word() {
        const std::string_view b = Take(2);
        return BytesToWord(ByteOf(b, 0), ByteOf(b, 1));
    }
    std::int32_t Int32() {
        const std::string_view b = Take(4);
        return BytesToInt32(ByteOf(b, 0), ByteOf(b, 1), ByteOf(b, 2), ByteOf(b, 3));
    }

    // The next `count` bytes without moving on; shorter near the end.
    std::string_view Peek(std::size_t count) const;

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    const std::string& File() const { return file_; }

    // An error of this file at the current offset (or at `offset`).
    Error Here(Error error) const { return error.InFile(file_).AtOffset(offset_); }
    Error At(Error error, std::size_t offset) const { return error.InFile(file_).AtOffset(offset); }

  private:
    static std::uint8_t ByteOf(std::string_view bytes, std::size_t i) {
        return static_cast<std::uint8_t>(bytes[i]);
    }

    std::string_view bytes_;
    std::string file_;
    std::size_t offset_ = 0;
};

// Collects the bytes of a file in memory, to be written in one go. Small pieces go into room
// made ahead of them, so that putting one costs a comparison and a store: a career is written
// a byte and a number at a time. That room is made a little at a time, so that the memory it
// clears is written while it is at hand; a piece longer than the room left is appended whole.
class ByteWriter {
  public:
    // Memory for `size` bytes in all, so that they are collected without copying.
    void Reserve(std::size_t size) { buffer_.reserve(size); }
    void Bytes(std::string_view bytes) {
        if (bytes.size() > buffer_.size() - used_) {
            Append(bytes);
        } else if (!bytes.empty()) {
            std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        }
    }
    void Byte(std::uint8_t value) { *Room(1) = static_cast<char>(value); }
    void Word(std::uint16_t value);
    void Int32(std::int32_t value) { PutInt32(Room(4), value); }
    // In one step: how every value of the block format begins.
    void ByteThenInt32(std::uint8_t byte, std::int32_t value) {
        char* at = Room(5);
        at[0] = static_cast<char>(byte);
        PutInt32(at + 1, value);
    }

    std::string_view Data() const { return {buffer_.data(), used_}; }
    std::string Take() {
        buffer_.resize(used_);
        used_ = 0;
        return std::move(buffer_);
    }

  private:
    static void PutInt32(char* at, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        at[0] = static_cast<char>(bits);
        at[1] = static_cast<char>(bits >> 8);
        at[2] = static_cast<char>(bits >> 16);
        at[3] = static_cast<char>(bits >> 24);
    }
    // Where the next `count` bytes go, counted as used.
    char* Room(std::size_t count) {
        if (buffer_.size() - used_ < count) {
            Grow(count);
        }
        char* at = buffer_.data() + used_;
        used_ += count;
        return at;
    }
    void Grow(std::size_t count);
    void Append(std::string_view bytes);

    std::string buffer_;  // the bytes put so far, then room for more
    std::size_t used_ = 0;
};

}  // namespace zr9
