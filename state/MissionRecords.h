#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/OneBased.h"

namespace zr9 {

inline constexpr std::int32_t kMaxMissions = 128;
inline constexpr std::int32_t kMaxMissionRaces = 32;

struct TMissionRace {
    std::string Text1;
    std::array<std::uint16_t, 12> NumbersA{};
    std::string Text2;
    std::array<std::uint16_t, 11> NumbersB{};
    std::array<std::uint16_t, 9> NumbersC{};
    std::string Text3;
    std::string Text4;
    std::uint16_t LastNumber = 0;
    bool operator==(const TMissionRace&) const = default;
};

// An add-on mission: a ".MIS" file in "AddOns\Missions".
struct TMission {
    std::string FileName;  // with its extension; the key in the settings file
    std::uint8_t EventCode = 0;
    std::int32_t ScoreToOpen = 0;
    std::uint8_t RaceCount = 0;
    std::string Name;
    std::uint8_t ResultType = 0;  // 1 to 3
    std::string Text1;
    std::string Text2;
    std::string Text3;
    std::string Text4;
    std::int32_t MissionClass = 0;
    std::int32_t AwardCash = 0;
    std::uint8_t Value18 = 0;
    std::string Author;      // files of version 2 or later
    std::string Contact;     // files of version 2 or later
    std::string ExtraText1;  // files of version 3 or later, like the next two
    std::string ExtraText2;
    std::string ExtraText3;
    OneBased<TMissionRace> Races{kMaxMissionRaces};
    std::int32_t Selected = 0;  // 0 not selected; the tool writes -1 for selected
    bool operator==(const TMission&) const = default;
};

}  // namespace zr9
