#include "tools/gamegen/ZipWriter.h"

#include <zlib.h>
#include <stdexcept>

namespace zr9::gamegen {

namespace {

void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void Put64(std::string& out, std::uint64_t v) {
    Put32(out, static_cast<std::uint32_t>(v));
    Put32(out, static_cast<std::uint32_t>(v >> 32));
}

std::string RawDeflate(const std::string& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    return out;
}

struct TWritten {
    std::uint64_t Offset = 0;
    std::uint32_t Crc = 0;
    std::uint64_t Compressed = 0;
    std::uint16_t Method = 0;
};

constexpr std::uint32_t kFar = 0xFFFFFFFF;

}  // namespace

TZipWriteEntry ZipEntry(std::string name, std::string bytes) {
    TZipWriteEntry entry;
    entry.Name = std::move(name);
    entry.Bytes = std::move(bytes);
    return entry;
}

std::string ZipExtraField(std::uint16_t id, const std::string& data) {
    std::string out;
    Put16(out, id);
    Put16(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

std::string ZipArchiveBytes(const std::vector<TZipWriteEntry>& entries) {
    std::string out;
    std::vector<TWritten> written;
    for (const TZipWriteEntry& e : entries) {
        TWritten w;
        w.Offset = out.size();
        w.Crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(e.Bytes.data()),
                                                 static_cast<uInt>(e.Bytes.size())));
        const std::string data = e.Deflate ? RawDeflate(e.Bytes) : e.Bytes;
        w.Compressed = data.size();
        w.Method = e.Method.value_or(e.Deflate ? 8 : 0);
        const std::string& localName = e.LocalName ? *e.LocalName : e.Name;
        std::string extra = e.Extra;
        if (e.Zip64) {
            std::string sizes;
            Put64(sizes, e.StatedSize.value_or(e.Bytes.size()));
            Put64(sizes, w.Compressed);
            extra += ZipExtraField(1, sizes);
        }
        Put32(out, 0x04034b50);
        Put16(out, e.Zip64 ? 45 : 20);
        Put16(out, e.Flags);
        Put16(out, w.Method);
        Put32(out, 0x00210000);  // 1 January 1980, midnight
        Put32(out, w.Crc);
        Put32(out, e.Zip64 ? kFar : static_cast<std::uint32_t>(w.Compressed));
        Put32(out,
              e.Zip64 ? kFar : e.StatedSize.value_or(static_cast<std::uint32_t>(e.Bytes.size())));
        Put16(out, static_cast<std::uint32_t>(localName.size()));
        Put16(out, static_cast<std::uint32_t>(extra.size()));
        out += localName + extra + data;
        written.push_back(w);
    }
    const std::uint64_t centralOffset = out.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TZipWriteEntry& e = entries[i];
        const TWritten& w = e.SharesBytesOf ? written[*e.SharesBytesOf] : written[i];
        const std::uint64_t size = e.StatedSize.value_or(
            static_cast<std::uint32_t>(entries[e.SharesBytesOf.value_or(i)].Bytes.size()));
        std::string extra = e.Extra;
        if (e.Zip64) {
            std::string sizes;
            Put64(sizes, size);
            Put64(sizes, w.Compressed);
            Put64(sizes, w.Offset);
            extra += ZipExtraField(1, sizes);
        }
        Put32(out, 0x02014b50);
        Put16(out, (std::uint32_t{e.Host} << 8) | 63);
        Put16(out, e.Zip64 ? 45 : 20);
        Put16(out, e.Flags);
        Put16(out, written[i].Method);
        Put32(out, 0x00210000);
        Put32(out, w.Crc);
        Put32(out, e.Zip64 ? kFar : static_cast<std::uint32_t>(w.Compressed));
        Put32(out, e.Zip64 ? kFar : static_cast<std::uint32_t>(size));
        Put16(out, static_cast<std::uint32_t>(e.Name.size()));
        Put16(out, static_cast<std::uint32_t>(extra.size()));
        Put16(out, 0);  // comment
        Put16(out, 0);  // disk
        Put16(out, 0);  // internal attributes
        const bool folder = !e.Name.empty() && e.Name.back() == '/';
        const std::uint32_t mode = folder && e.UnixMode == 0100644 ? 040755 : e.UnixMode;
        Put32(out, e.Host == 3 ? mode << 16 : (folder ? 0x10 : 0x20));
        Put32(out, e.Zip64 ? kFar : static_cast<std::uint32_t>(w.Offset));
        out += e.Name + extra;
    }
    const std::uint64_t centralSize = out.size() - centralOffset;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, static_cast<std::uint32_t>(centralSize));
    Put32(out, static_cast<std::uint32_t>(centralOffset));
    Put16(out, 0);
    return out;
}

}  // namespace zr9::gamegen
