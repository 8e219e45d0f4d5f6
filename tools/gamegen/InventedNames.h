#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr9::gamegen {

// Names made up for this generator: sceneries, tracks, cars, missions, people. Texts are
// Windows-1252 bytes; some hold letters beyond ASCII (roughly one name in four), none holds a
// character that Windows could not put in a file name. Each function gives distinct names
// for distinct indexes (from 0); past the word lists a number is appended.

std::string SceneryName(std::int32_t index);
std::string TrackName(std::string_view scenery, std::int32_t track);
std::string CarBrand(std::int32_t index);
// Brand and model together are distinct for distinct indexes.
std::string CarModel(std::int32_t index);
std::string MissionName(std::int32_t index);
std::string PersonName(std::int32_t index);
std::string ProfileName(std::int32_t index);
// How many names each kind has before numbers are appended: indexes 0 to count - 1.
std::int32_t PlainSceneryNames();
std::int32_t PlainCarNames();
std::int32_t PlainMissionNames();
std::int32_t PlainProfileNames();

// An address at example.org for a person's name.
std::string ContactOf(std::string_view person);

}  // namespace zr9::gamegen
