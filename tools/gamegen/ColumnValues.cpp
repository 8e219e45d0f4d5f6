#include "tools/gamegen/ColumnValues.h"

#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

TValueOf RowIds() {
    return [](std::int32_t r) { return MakeInteger(r - 1); };
}

TValueOf Constant(std::int32_t value) {
    return [value](std::int32_t) { return MakeInteger(value); };
}

TValueOf RandomIntegers(TRandom& random, std::int32_t lo, std::int32_t hi) {
    return [&random, lo, hi](std::int32_t) { return MakeInteger(random.Between(lo, hi)); };
}

TValueOf TextsOf(const std::vector<std::string>& texts) {
    return [&texts](std::int32_t r) { return MakeString(texts[static_cast<std::size_t>(r - 1)]); };
}

}  // namespace zr9::gamegen
