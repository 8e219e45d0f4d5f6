// Any bytes given to the car-file walk end normally, as a damaged file, or with the tool's
// own error; the car's values taken from what was walked are always there to show.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "addons/CarFile.h"
#include "common/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const zr9::TCarFileWalk walk = zr9::WalkCarFile(bytes, "fuzz");
        zr9::TCar car;
        zr9::TakeCarValues(walk.Scratch, car);
    } catch (const zr9::Error&) {
    }
    return 0;
}
