#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zr9 {

// Where the bytes of an archive come from: a file read piece by piece, so that an archive of
// any size is read in bounded memory, or bytes in memory.
class ZipSource {
  public:
    virtual ~ZipSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Exactly `count` bytes from `offset`; the caller keeps within Size().
    virtual void Read(std::uint64_t offset, std::size_t count, char* into) = 0;
    // The archive's name for messages (UTF-8).
    virtual const std::string& Name() const = 0;
};

class MemoryZipSource final : public ZipSource {
  public:
    MemoryZipSource(std::string bytes, std::string name)
        : bytes_(std::move(bytes)), name_(std::move(name)) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    void Read(std::uint64_t offset, std::size_t count, char* into) override;
    const std::string& Name() const override { return name_; }

  private:
    std::string bytes_;
    std::string name_;
};

class FileZipSource final : public ZipSource {
  public:
    // Fails naming the file when it is not a regular file that can be read.
    explicit FileZipSource(const std::filesystem::path& path);
    std::uint64_t Size() const override { return size_; }
    void Read(std::uint64_t offset, std::size_t count, char* into) override;
    const std::string& Name() const override { return name_; }

  private:
    std::ifstream file_;
    std::uint64_t size_ = 0;
    std::string name_;
};

}  // namespace zr9
