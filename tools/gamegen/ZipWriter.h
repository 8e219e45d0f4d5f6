#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zr9::gamegen {

// One entry of an archive the generator writes, with the faults a crafted archive carries.
struct TZipWriteEntry {
    std::string Name;  // stored as it stands
    std::string Bytes;
    bool Deflate = true;
    std::uint16_t Flags = 0;                   // 0x800 marks the name as UTF-8, 1 as encrypted
    std::uint16_t Host = 3;                    // the system that wrote it (3 Unix, 0 MS-DOS)
    std::uint32_t UnixMode = 0100644;          // when Host is 3; a name ending in "/" is a folder
    std::string Extra;                         // extra fields, in both headers
    std::optional<std::uint16_t> Method;       // a method other than the one the bytes use
    std::optional<std::string> LocalName;      // a local header naming another entry
    std::optional<std::uint32_t> StatedSize;   // a size other than the bytes', in both headers
    bool Zip64 = false;                        // sizes and offset in a zip64 field
    std::optional<std::size_t> SharesBytesOf;  // the central entry points at an earlier one's
};

// A plain entry: a file, or a folder when the name ends in "/".
TZipWriteEntry ZipEntry(std::string name, std::string bytes = {});

// The bytes of a zip archive holding the entries, in order.
std::string ZipArchiveBytes(const std::vector<TZipWriteEntry>& entries);

// An extra field (id, data) as it stands in a header.
std::string ZipExtraField(std::uint16_t id, const std::string& data);

}  // namespace zr9::gamegen
