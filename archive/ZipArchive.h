#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ZipSource.h"

namespace zr9 {

// What an archive may hold at most: far beyond any add-on, and little enough that a crafted
// archive (a zip bomb) cannot fill the disk or the memory.
struct TZipBounds {
    std::uint64_t MaxEntries = 10000;
    std::uint64_t MaxEntrySize = std::uint64_t{512} << 20;
    std::uint64_t MaxTotalSize = std::uint64_t{2} << 30;
};

enum class TZipEntryKind { File, Folder, Link, Other };

// One entry as the central directory gives it.
struct TZipEntry {
    std::string Name;  // UTF-8, exactly as stored otherwise (separators and all)
    TZipEntryKind Kind = TZipEntryKind::File;
    std::uint16_t Method = 0;  // 0 stored, 8 deflate
    std::uint32_t Crc32 = 0;
    std::uint64_t CompressedSize = 0;
    std::uint64_t Size = 0;
    std::uint64_t DataOffset = 0;  // of the compressed bytes, past the local header
};

// A zip archive, read by the central directory, which is the truth: an entry that only a
// local header names is not in the archive. Everything an install must know before a byte is
// written is checked on opening: the archive's end records, that it is one part, every entry's
// method and encryption, that each local header agrees with its central entry, that no two
// entries share bytes, and the bounds on the stated sizes. Every failure is "Zip archive
// refused" with the reason, naming the entry, in the archive's file.
class ZipArchive {
  public:
    static ZipArchive Open(std::unique_ptr<ZipSource> source, const TZipBounds& bounds = {});

    const std::vector<TZipEntry>& Entries() const { return entries_; }
    const std::string& Name() const { return source_->Name(); }

    // The entry's bytes, in pieces, as they inflate; the CRC-32 and the size are checked, and
    // inflating stops as soon as it passes the stated size. `sink` sees every piece before
    // the check at the end, so a caller writes to a scratch file that it drops on failure.
    void Extract(const TZipEntry& entry, const std::function<void(std::string_view)>& sink);
    std::string ReadWhole(const TZipEntry& entry);

  private:
    ZipArchive(std::unique_ptr<ZipSource> source, std::vector<TZipEntry> entries)
        : source_(std::move(source)), entries_(std::move(entries)) {}

    std::unique_ptr<ZipSource> source_;
    std::vector<TZipEntry> entries_;
};

}  // namespace zr9
