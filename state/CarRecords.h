#pragma once

#include <cstdint>
#include <string>

namespace zr9 {

inline constexpr std::int32_t kMaxCars = 2048;

// An add-on car: a folder under "AddOns\autos" with its "EditCar.car".
struct TCar {
    std::string Folder;
    std::string Brand;
    std::string Model;
    std::string DisplayName;  // " Brand Model", or " Model" without a brand
    std::int32_t Score = 0;
    std::int32_t MenuClass = 0;
    bool operator==(const TCar&) const = default;
};

}  // namespace zr9
