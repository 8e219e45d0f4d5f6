// Any bytes given to the zip reader either open as an archive whose entries extract or fail with
// the tool's own error; nothing extracts past its stated size or the bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "archive/ZipArchive.h"
#include "common/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Bounds small enough that an input states no more than a fuzzing run can inflate.
    const zr9::TZipBounds bounds{1000, std::uint64_t{1} << 20, std::uint64_t{4} << 20};
    try {
        zr9::ZipArchive zip = zr9::ZipArchive::Open(
            std::make_unique<zr9::MemoryZipSource>(std::string(bytes), "fuzz.zip"), bounds);
        std::uint64_t total = 0;
        for (const zr9::TZipEntry& entry : zip.Entries()) {
            std::uint64_t received = 0;
            try {
                zip.Extract(entry, [&](std::string_view piece) { received += piece.size(); });
            } catch (const zr9::Error&) {
            }
            total += received;
            if (received > entry.Size || entry.Size > bounds.MaxEntrySize ||
                total > bounds.MaxTotalSize) {
                std::abort();
            }
        }
    } catch (const zr9::Error&) {
    }
    return 0;
}
