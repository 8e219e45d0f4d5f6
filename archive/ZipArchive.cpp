#include "archive/ZipArchive.h"

#include <algorithm>
#include <optional>

#include "archive/ZipFields.h"
#include "archive/ZipNames.h"

namespace zr9 {

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kZip64LocatorSize = 20;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr std::uint16_t kZip64Field = 0x0001;
constexpr std::uint32_t kFar32 = 0xFFFFFFFF;

constexpr std::uint16_t kFlagEncrypted = 1 << 0;
constexpr std::uint16_t kFlagDataDescriptor = 1 << 3;
constexpr std::uint16_t kFlagStrongEncryption = 1 << 6;
constexpr std::uint16_t kFlagUtf8 = 1 << 11;
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflate = 8;

// Far more than 10,000 entries with names of any reasonable length need; a central directory
// is read whole, so its size is bounded before it is read.
constexpr std::uint64_t kLargestCentralDirectory = std::uint64_t{64} << 20;

// The systems that store a Unix mode in the high half of the external attributes; 7-Zip marks
// such a mode with the attribute bit 0x8000 instead.
constexpr int kHostUnix = 3;
constexpr int kHostMacOs = 19;
constexpr std::uint32_t kAttributeUnixMode = 0x8000;
constexpr std::uint32_t kAttributeFolder = 0x10;

struct TEndRecord {
    std::uint64_t Position = 0;  // where the first end record (zip64 or not) starts
    std::uint64_t Entries = 0;
    std::uint64_t CentralSize = 0;
    std::uint64_t CentralOffset = 0;
};

// One entry's central header with what only the opening needs.
struct TCentralEntry {
    TZipEntry Entry;
    std::string StoredName;
    std::uint16_t Flags = 0;
    std::uint64_t LocalOffset = 0;
};

class ArchiveReader {
  public:
    ArchiveReader(ZipSource& source, const TZipBounds& bounds) : source_(source), bounds_(bounds) {}

    std::vector<TZipEntry> ReadEntries() {
        const TEndRecord end = ReadEnd();
        if (end.Entries > bounds_.MaxEntries) {
            throw Refused({}, "holds " + std::to_string(end.Entries) + " entries, more than " +
                                  std::to_string(bounds_.MaxEntries));
        }
        if (end.CentralSize > kLargestCentralDirectory || end.CentralOffset > end.Position ||
            end.CentralSize > end.Position - end.CentralOffset) {
            throw Refused({}, "has a central directory outside the archive");
        }
        const std::string central = Bytes(end.CentralOffset, end.CentralSize);
        std::vector<TCentralEntry> entries = ReadCentral(central, end.Entries);
        CheckLocalHeaders(entries, end.CentralOffset);
        CheckNoSharedBytes(entries);
        std::vector<TZipEntry> result;
        result.reserve(entries.size());
        for (auto& entry : entries) {
            result.push_back(std::move(entry.Entry));
        }
        return result;
    }

  private:
    Error Refused(std::string_view entry, std::string why) const {
        return ZipRefused(source_.Name(), entry, std::move(why));
    }

    std::string Bytes(std::uint64_t offset, std::uint64_t count) {
        std::string bytes(static_cast<std::size_t>(count), '\0');
        source_.Read(offset, bytes.size(), bytes.data());
        return bytes;
    }

    TEndRecord ReadEnd() {
        const std::uint64_t size = source_.Size();
        if (size < kEndSize) {
            throw Refused({}, "is not a zip archive (too short)");
        }
        const std::uint64_t tailSize = std::min<std::uint64_t>(size, kEndSize + kLongestComment);
        const std::string tail = Bytes(size - tailSize, tailSize);
        // The last end record whose comment fits before the archive's end.
        std::optional<std::size_t> at;
        for (std::size_t pos = tail.size() - kEndSize + 1; pos-- > 0;) {
            if (LittleEndian32(tail.data() + pos) == kEndSignature &&
                pos + kEndSize + LittleEndian16(tail.data() + pos + 20) <= tail.size()) {
                at = pos;
                break;
            }
        }
        if (!at) {
            throw Refused({}, "is not a zip archive (no end of central directory)");
        }
        const char* e = tail.data() + *at;
        TEndRecord end;
        end.Position = size - tailSize + *at;
        const std::uint16_t disk = LittleEndian16(e + 4);
        const std::uint16_t centralDisk = LittleEndian16(e + 6);
        const std::uint16_t entriesHere = LittleEndian16(e + 8);
        end.Entries = LittleEndian16(e + 10);
        end.CentralSize = LittleEndian32(e + 12);
        end.CentralOffset = LittleEndian32(e + 16);
        if (end.Position >= kZip64LocatorSize) {
            const std::string locator = Bytes(end.Position - kZip64LocatorSize, kZip64LocatorSize);
            if (LittleEndian32(locator.data()) == kZip64LocatorSignature) {
                if (LittleEndian32(locator.data() + 4) != 0 ||
                    LittleEndian32(locator.data() + 16) > 1) {
                    throw MultiPart();
                }
                return ReadZip64End(LittleEndian64(locator.data() + 8),
                                    end.Position - kZip64LocatorSize);
            }
        }
        if (disk != 0 || centralDisk != 0 || entriesHere != end.Entries) {
            throw MultiPart();
        }
        return end;
    }

    Error MultiPart() const {
        return Refused({}, "is one part of a multi-part archive; join the parts into one first");
    }

    TEndRecord ReadZip64End(std::uint64_t offset, std::uint64_t locatorPosition) {
        if (offset > locatorPosition || locatorPosition - offset < kZip64EndSize) {
            throw Refused({}, "has a zip64 end record outside the archive");
        }
        const std::string e = Bytes(offset, kZip64EndSize);
        if (LittleEndian32(e.data()) != kZip64EndSignature) {
            throw Refused({}, "has no zip64 end record where its locator points");
        }
        if (LittleEndian32(e.data() + 16) != 0 || LittleEndian32(e.data() + 20) != 0 ||
            LittleEndian64(e.data() + 24) != LittleEndian64(e.data() + 32)) {
            throw MultiPart();
        }
        TEndRecord end;
        end.Position = offset;
        end.Entries = LittleEndian64(e.data() + 32);
        end.CentralSize = LittleEndian64(e.data() + 40);
        end.CentralOffset = LittleEndian64(e.data() + 48);
        return end;
    }

    std::vector<TCentralEntry> ReadCentral(std::string_view central, std::uint64_t count) {
        std::vector<TCentralEntry> entries;
        entries.reserve(static_cast<std::size_t>(count));
        std::uint64_t total = 0;
        std::size_t pos = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            if (central.size() - pos < kCentralSize ||
                LittleEndian32(central.data() + pos) != kCentralSignature) {
                throw Refused({}, "has a central directory that ends before its " +
                                      std::to_string(count) + " entries");
            }
            const char* h = central.data() + pos;
            const std::size_t nameSize = LittleEndian16(h + 28);
            const std::size_t extraSize = LittleEndian16(h + 30);
            const std::size_t commentSize = LittleEndian16(h + 32);
            if (central.size() - pos - kCentralSize < nameSize + extraSize + commentSize) {
                throw Refused({}, "has a central directory that ends inside an entry");
            }
            const std::string_view storedName = central.substr(pos + kCentralSize, nameSize);
            const std::string_view extra = central.substr(pos + kCentralSize + nameSize, extraSize);
            entries.push_back(ReadCentralEntry(h, storedName, extra));
            total += entries.back().Entry.Size;
            if (total > bounds_.MaxTotalSize) {
                throw Refused({}, "inflates to more than " + std::to_string(bounds_.MaxTotalSize) +
                                      " bytes in all");
            }
            pos += kCentralSize + nameSize + extraSize + commentSize;
        }
        if (pos != central.size()) {
            throw Refused({}, "has bytes in its central directory that belong to no entry");
        }
        return entries;
    }

    TCentralEntry ReadCentralEntry(const char* h, std::string_view storedName,
                                   std::string_view extra) {
        TCentralEntry c;
        c.StoredName = std::string(storedName);
        c.Flags = LittleEndian16(h + 8);
        TZipEntry& e = c.Entry;
        try {
            e.Name = EntryNameAsUtf8(storedName, (c.Flags & kFlagUtf8) != 0, extra);
        } catch (Error& error) {
            throw std::move(error.InFile(source_.Name()));
        }
        if (e.Name.empty()) {
            throw Refused({}, "has an entry without a name");
        }
        e.Method = LittleEndian16(h + 10);
        e.Crc32 = LittleEndian32(h + 16);
        e.CompressedSize = LittleEndian32(h + 20);
        e.Size = LittleEndian32(h + 24);
        const std::uint16_t disk = LittleEndian16(h + 34);
        const std::uint32_t attributes = LittleEndian32(h + 38);
        c.LocalOffset = LittleEndian32(h + 42);
        ReadZip64Sizes(e.Name, extra, e.Size, e.CompressedSize, c.LocalOffset);
        if (disk != 0) {
            throw MultiPart();
        }
        if ((c.Flags & (kFlagEncrypted | kFlagStrongEncryption)) != 0) {
            throw Refused(e.Name, "is encrypted; only archives without a password are read");
        }
        if (e.Method != kMethodStored && e.Method != kMethodDeflate) {
            throw Refused(e.Name, "is compressed with method " + std::to_string(e.Method) +
                                      "; only stored and deflate entries are read");
        }
        if (e.Method == kMethodStored && e.CompressedSize != e.Size) {
            throw Refused(e.Name, "is stored but its two sizes differ");
        }
        if (e.Size > bounds_.MaxEntrySize) {
            throw Refused(e.Name, "inflates to " + std::to_string(e.Size) + " bytes, more than " +
                                      std::to_string(bounds_.MaxEntrySize) + " for one entry");
        }
        e.Kind = KindOf(LittleEndian16(h + 4) >> 8, attributes, e.Name);
        if (e.Kind == TZipEntryKind::Folder && e.Size != 0) {
            throw Refused(e.Name, "is a folder that holds bytes");
        }
        return c;
    }

    // Zip64's extra field holds, in this order, each of the sizes and the offset whose 32-bit
    // field is 0xFFFFFFFF.
    void ReadZip64Sizes(const std::string& name, std::string_view extra, std::uint64_t& size,
                        std::uint64_t& compressed, std::uint64_t& offset) {
        std::uint64_t* wanted[] = {size == kFar32 ? &size : nullptr,
                                   compressed == kFar32 ? &compressed : nullptr,
                                   offset == kFar32 ? &offset : nullptr};
        const auto field = ExtraField(extra, kZip64Field);
        std::size_t pos = 0;
        for (std::uint64_t* value : wanted) {
            if (!value) {
                continue;
            }
            if (!field || field->size() - pos < 8) {
                throw Refused(name, "lacks the zip64 sizes its header calls for");
            }
            *value = LittleEndian64(field->data() + pos);
            pos += 8;
        }
    }

    static TZipEntryKind KindOf(int host, std::uint32_t attributes, const std::string& name) {
        const std::uint32_t mode = attributes >> 16;
        if ((host == kHostUnix || host == kHostMacOs || (attributes & kAttributeUnixMode) != 0) &&
            mode != 0) {
            switch (mode & 0170000) {
                case 0100000:
                    return TZipEntryKind::File;
                case 0040000:
                    return TZipEntryKind::Folder;
                case 0120000:
                    return TZipEntryKind::Link;
                case 0:
                    break;
                default:
                    return TZipEntryKind::Other;
            }
        }
        if (name.back() == '/' || (attributes & kAttributeFolder) != 0) {
            return TZipEntryKind::Folder;
        }
        return TZipEntryKind::File;
    }

    // A local header that disagrees with its central entry is how a crafted archive shows one
    // thing to a checking tool and another to the unpacking one.
    void CheckLocalHeaders(std::vector<TCentralEntry>& entries, std::uint64_t centralOffset) {
        for (TCentralEntry& c : entries) {
            TZipEntry& e = c.Entry;
            if (c.LocalOffset > centralOffset || centralOffset - c.LocalOffset < kLocalSize) {
                throw Refused(e.Name, "has its local header outside the archive's data");
            }
            const std::string h = Bytes(c.LocalOffset, kLocalSize);
            const std::uint16_t flags = LittleEndian16(h.data() + 6);
            const std::size_t nameSize = LittleEndian16(h.data() + 26);
            const std::size_t extraSize = LittleEndian16(h.data() + 28);
            const std::uint64_t dataOffset = c.LocalOffset + kLocalSize + nameSize + extraSize;
            if (LittleEndian32(h.data()) != kLocalSignature || dataOffset > centralOffset ||
                Bytes(c.LocalOffset + kLocalSize, nameSize) != c.StoredName ||
                LittleEndian16(h.data() + 8) != e.Method ||
                (flags & kFlagEncrypted) != (c.Flags & kFlagEncrypted)) {
                throw Refused(e.Name, "has a local header that disagrees with the central one");
            }
            if ((flags & kFlagDataDescriptor) == 0) {
                const std::uint32_t crc = LittleEndian32(h.data() + 14);
                const std::uint32_t compressed = LittleEndian32(h.data() + 18);
                const std::uint32_t size = LittleEndian32(h.data() + 22);
                if (crc != e.Crc32 || (compressed != kFar32 && compressed != e.CompressedSize) ||
                    (size != kFar32 && size != e.Size)) {
                    throw Refused(e.Name,
                                  "has a local header whose sizes or CRC-32 disagree with the "
                                  "central one");
                }
            }
            if (e.CompressedSize > centralOffset - dataOffset) {
                throw Refused(e.Name, "has data that runs past the archive's data");
            }
            e.DataOffset = dataOffset;
        }
    }

    // Entries that share bytes make a small archive inflate many times over (an overlapping
    // zip bomb); in an archive a tool wrote, each entry has bytes of its own.
    void CheckNoSharedBytes(const std::vector<TCentralEntry>& entries) {
        std::vector<const TCentralEntry*> byOffset;
        byOffset.reserve(entries.size());
        for (const auto& c : entries) {
            byOffset.push_back(&c);
        }
        std::sort(byOffset.begin(), byOffset.end(),
                  [](const auto* a, const auto* b) { return a->LocalOffset < b->LocalOffset; });
        for (std::size_t i = 1; i < byOffset.size(); ++i) {
            const TZipEntry& before = byOffset[i - 1]->Entry;
            if (before.DataOffset + before.CompressedSize > byOffset[i]->LocalOffset) {
                throw Refused(byOffset[i]->Entry.Name, "shares its bytes with the entry \"" +
                                                           EscapeControlCharacters(before.Name) +
                                                           "\"");
            }
        }
    }

    ZipSource& source_;
    const TZipBounds& bounds_;
};

}  // namespace

ZipArchive ZipArchive::Open(std::unique_ptr<ZipSource> source, const TZipBounds& bounds) {
    std::vector<TZipEntry> entries = ArchiveReader(*source, bounds).ReadEntries();
    return ZipArchive(std::move(source), std::move(entries));
}

std::string ZipArchive::ReadWhole(const TZipEntry& entry) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(entry.Size));
    Extract(entry, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

}  // namespace zr9
