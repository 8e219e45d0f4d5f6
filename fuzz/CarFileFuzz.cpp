// The block file reader with the car scan's rules: any bytes end normally, as a damaged file,
// or with the tool's own error; the car's values taken from what was read are always there to
// show, and every row the reading made holds a value or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "addons/CarFile.h"
#include "common/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const zr9::TCarFileWalk walk = zr9::WalkCarFile(bytes, "fuzz");
        zr9::TCar car;
        zr9::TakeCarValues(walk.Scratch, car);
        const zr9::TDsDatabase& read = walk.Scratch;
        for (std::int64_t t = 1; t <= read.TableCount; ++t) {
            for (std::int64_t c = 1; c <= read.Tables[t].ColumnCount; ++c) {
                const zr9::TDsColumn& column = read.Tables[t].Columns[c];
                for (std::int64_t r = 1; r <= column.ValueCount; ++r) {
                    if (column.Values.View(r).Kind > zr9::kKindString) {
                        std::abort();
                    }
                }
            }
        }
    } catch (const zr9::Error&) {
    }
    return 0;
}
