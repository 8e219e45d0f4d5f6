#pragma once

#include <cstdint>
#include <string>

namespace zr9::gamegen {

// The menu class of stock car 1; the others are spread over classes 1 to 8.
inline constexpr std::int32_t kClassOfFirstStockCar = 1;

// Brand and model of stock car n (from 1); add-on cars take other names.
std::string StockCarBrand(std::int32_t car);
std::string StockCarModel(std::int32_t car);

}  // namespace zr9::gamegen
