// Any bytes given to the block file reader either fail with the tool's own error or give a
// model that writes back and reads again to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/Error.h"
#include "ds/BlockFile.h"

namespace {

void CheckRoundTrip(std::string_view bytes, const zr9::TBlockFileRoom& room) {
    zr9::TDsDatabase db;
    try {
        zr9::ReadBlockFile(std::string(bytes), "fuzz", room, db);
    } catch (const zr9::Error&) {
        return;
    }
    if (db.ReadStopped) {
        return;
    }
    const std::string written = zr9::WriteBlockFile(db, "fuzz");
    zr9::TDsDatabase again;
    zr9::ReadBlockFile(written, "fuzz", room, again);
    if (zr9::WriteBlockFile(again, "fuzz") != written) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(bytes, zr9::kDatabaseRoom);
    CheckRoundTrip(bytes, zr9::TBlockFileRoom{25, 36, false});
    return 0;
}
