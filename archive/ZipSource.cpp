#include "archive/ZipSource.h"

#include <cstring>

#include "common/Error.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

void MemoryZipSource::Read(std::uint64_t offset, std::size_t count, char* into) {
    std::memcpy(into, bytes_.data() + offset, count);
}

FileZipSource::FileZipSource(const std::filesystem::path& path) : name_(PathToUtf8(path)) {
    if (const auto why = WhyNotReadable(path)) {
        throw FileNotFound().WithDetail(*why).InFile(name_);
    }
    file_.open(path, std::ios::binary);
    if (!file_) {
        throw FileNotFound().InFile(name_);
    }
    file_.seekg(0, std::ios::end);
    size_ = static_cast<std::uint64_t>(file_.tellg());
}

void FileZipSource::Read(std::uint64_t offset, std::size_t count, char* into) {
    file_.seekg(static_cast<std::streamoff>(offset));
    file_.read(into, static_cast<std::streamsize>(count));
    if (static_cast<std::size_t>(file_.gcount()) != count) {
        file_.clear();
        throw ReadBeyondEndOfFile().InFile(name_).AtOffset(offset);
    }
}

}  // namespace zr9
