// Any bytes given to the block file reader either fail with the tool's own error or give a
// model that writes back and reads again to the very same bytes. Read into a fixed room, as
// a career is, they give the same bytes or none: the room limits what fits, not what is read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/Error.h"
#include "ds/BlockFile.h"

namespace {

// The bytes that the model read from `bytes` writes; none when the reading failed with the
// tool's own error or stopped at a value of unknown kind.
std::optional<std::string> WrittenBack(std::string_view bytes, const zr9::TBlockFileRoom& room) {
    zr9::TDsDatabase db;
    try {
        zr9::ReadBlockFile(std::string(bytes), "fuzz", room, db);
    } catch (const zr9::Error&) {
        return std::nullopt;
    }
    if (db.ReadStopped) {
        return std::nullopt;
    }
    return zr9::WriteBlockFile(db, "fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> written = WrittenBack(bytes, zr9::kDatabaseRoom);
    if (written && WrittenBack(*written, zr9::kDatabaseRoom) != written) {
        std::abort();
    }
    const std::optional<std::string> inRoom =
        WrittenBack(bytes, zr9::TBlockFileRoom{25, 36, false});
    if (inRoom && inRoom != written) {
        std::abort();
    }
    return 0;
}
