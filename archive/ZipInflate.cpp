// Taking an entry's bytes out of the archive: stored or deflate, CRC-32 and size checked,
// inflating stopped as soon as it passes the stated size.
#include <zlib.h>
#include <array>

#include "archive/ZipArchive.h"
#include "archive/ZipFields.h"

namespace zr9 {

namespace {

constexpr std::size_t kPiece = 64 * 1024;

class Inflater {
  public:
    Inflater() {
        if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) {
            throw Error("Out of memory");
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream_); }
    z_stream& Stream() { return stream_; }

  private:
    z_stream stream_{};
};

}  // namespace

void ZipArchive::Extract(const TZipEntry& entry,
                         const std::function<void(std::string_view)>& sink) {
    const auto refused = [&](std::string why) {
        return ZipRefused(source_->Name(), entry.Name, std::move(why));
    };
    std::array<char, kPiece> in{};
    std::uint64_t offset = entry.DataOffset;
    std::uint64_t left = entry.CompressedSize;
    std::uint64_t produced = 0;
    uLong crc = crc32(0, nullptr, 0);
    const auto take = [&](const char* bytes, std::size_t count) {
        if (count > entry.Size - produced) {
            throw refused("inflates past its stated size of " + std::to_string(entry.Size) +
                          " bytes");
        }
        produced += count;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(count));
        sink(std::string_view(bytes, count));
    };
    if (entry.Method == 0) {
        while (left > 0) {
            const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(left, kPiece));
            source_->Read(offset, count, in.data());
            offset += count;
            left -= count;
            take(in.data(), count);
        }
    } else {
        Inflater inflater;
        z_stream& stream = inflater.Stream();
        std::array<char, kPiece> out{};
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            if (stream.avail_in == 0) {
                if (left == 0) {
                    throw refused("has deflate data that ends early");
                }
                const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(left, kPiece));
                source_->Read(offset, count, in.data());
                offset += count;
                left -= count;
                stream.next_in = reinterpret_cast<Bytef*>(in.data());
                stream.avail_in = static_cast<uInt>(count);
            }
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                throw refused("has damaged deflate data");
            }
            take(out.data(), out.size() - stream.avail_out);
        }
    }
    if (produced != entry.Size) {
        throw refused("holds " + std::to_string(produced) + " bytes, not its stated " +
                      std::to_string(entry.Size));
    }
    if (crc != entry.Crc32) {
        throw refused("fails its CRC-32 check");
    }
}

}  // namespace zr9
