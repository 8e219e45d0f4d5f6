#pragma once

#include <cstdint>
#include <string>

namespace zr9 {

inline constexpr std::int32_t kMaxProfiles = 32;

// A player profile: a folder under "ZR9-Saves" holding "career.zrc".
struct TProfile {
    std::string Name;  // the folder's name; the line of the profile list, the settings key
    std::int32_t Selected = 0;
    bool operator==(const TProfile&) const = default;
};

}  // namespace zr9
