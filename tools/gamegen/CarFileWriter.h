#pragma once

#include <cstdint>
#include <string>

#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

// Where the car scan takes its values from in "EditCar.car": row 2 of table 2, column 4
// (model), column 5 (score), column 8 (menu class) and column 105 (brand).
inline constexpr std::int32_t kCarValueRow = 2;
inline constexpr std::int32_t kCarModelColumn = 4;
inline constexpr std::int32_t kCarScoreColumn = 5;
inline constexpr std::int32_t kCarMenuClassColumn = 8;
inline constexpr std::int32_t kCarBrandColumn = 105;

struct TCarFileContent {
    std::string Brand;
    std::string Model;
    std::int32_t Score = 0;
    std::int32_t MenuClass = 0;
    // Without it, table 2 stops at column 104, as in cars made before brands were written.
    bool HasBrandColumn = true;
    bool operator==(const TCarFileContent&) const = default;
};

// A whole car file of the block format: three tables, the second with the car's values and
// made-up settings around them (the same content always gives the same file). A few
// kilobytes, far below what the car scan reads of a file.
TBlockFile CarFile(const TCarFileContent& car);
std::string CarFileBytes(const TCarFileContent& car);

}  // namespace zr9::gamegen
