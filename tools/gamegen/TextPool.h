#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/Random.h"

namespace zr9::gamegen {

// The game's text table as it is being built: other tables name their texts by reference
// ("[57]"), and the table itself is made last, with text N in row N + 1 of column 3.
class TTextPool {
  public:
    TTextPool();

    // Adds the text and gives its reference, with `after` behind the closing bracket.
    std::string Reference(std::string text, std::string_view after = {});

    std::int32_t Count() const { return static_cast<std::int32_t>(texts_.size()); }
    // Column 1 the text's number, column 2 its key, column 3 the text, column 4 a flag.
    TBlockTable TextTable(TRandom& random, std::int32_t id) const;

  private:
    std::vector<std::string> texts_;
};

}  // namespace zr9::gamegen
