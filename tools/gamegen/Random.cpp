#include "tools/gamegen/Random.h"

#include "common/Error.h"

namespace zr9::gamegen {

// splitmix64: tiny, fast, and good enough for made-up content.
std::uint64_t TRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int32_t TRandom::Between(std::int32_t lo, std::int32_t hi) {
    if (hi < lo) {
        throw RangeCheckError().WithDetail("empty range of random numbers");
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(Next() % span));
}

TRandom TRandom::Fork(std::string_view part) const {
    TRandom forked(state_ ^ SeedOf(part));
    forked.Next();
    return forked;
}

std::uint64_t SeedOf(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    }
    return hash;
}

}  // namespace zr9::gamegen
