// Any bytes given to the scenery file reader either fill the record or fail with the tool's
// own error; the record never holds more tracks than it has room for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "addons/SceneryFile.h"
#include "common/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zr9::TScenery scenery;
    try {
        zr9::ReadSceneryBytes(bytes, "fuzz", scenery);
    } catch (const zr9::Error&) {
    }
    if (scenery.TrackCount < 0 || scenery.TrackCount > zr9::kMaxSceneryTracks) {
        std::abort();
    }
    return 0;
}
