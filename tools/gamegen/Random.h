#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace zr9::gamegen {

// A small, seeded random source whose sequence is the same on every platform and library
// (the standard distributions are not), so a seed always gives the same game folder.
class TRandom {
  public:
    explicit TRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // A number from lo to hi, both included.
    std::int32_t Between(std::int32_t lo, std::int32_t hi);
    // True in `percent` of the draws.
    bool Chance(std::int32_t percent) { return Between(1, 100) <= percent; }
    // One item of a list that is not empty.
    template <typename List>
    const auto& Pick(const List& items) {
        const auto last = static_cast<std::int32_t>(std::size(items)) - 1;
        return items[static_cast<std::size_t>(Between(0, last))];
    }

    // An independent source for one part of the folder: the part's content does not change
    // when another part draws more or fewer numbers.
    TRandom Fork(std::string_view part) const;

  private:
    std::uint64_t state_;
};

// A seed from a text: the same text always gives the same seed.
std::uint64_t SeedOf(std::string_view text);

}  // namespace zr9::gamegen
