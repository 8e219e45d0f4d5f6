#pragma once

#include <cstdint>
#include <string>

#include "common/OneBased.h"

namespace zr9 {

inline constexpr std::int32_t kMaxSceneries = 128;
inline constexpr std::int32_t kMaxSceneryTracks = 64;

struct TSceneryTrack {
    std::uint8_t TrackID = 0;
    std::string Name;
    std::uint8_t Checkpoint = 0;
    std::int32_t Length = 0;
    std::uint8_t Direction = 0;  // 1 clockwise, 2 counter-clockwise
    std::uint8_t Waypoint = 0;   // 0 a normal track; else a waypoint track
    std::string ExtraText;
    std::uint8_t TrackType = 0;  // 1 to 4
    std::uint8_t Sections = 0;
    std::uint8_t ExtraByte = 0;
    bool operator==(const TSceneryTrack&) const = default;
};

// An add-on scenery: a folder under "AddOns\Sceneries" with its "EditScenery.sc2".
struct TScenery {
    std::string Folder;  // the key in the settings file, the stem of its image names
    std::string EngineName;
    std::string Text2;
    std::string Name;
    std::string Text4;
    std::int32_t FreeRideTrack = 0;
    std::int32_t TrackCount = 0;
    OneBased<TSceneryTrack> Tracks{kMaxSceneryTracks};
    std::string Author;
    std::string Converter;
    std::string Contact;
    std::string Comment;
    std::int32_t Selected = 0;  // 0 not selected; the tool writes -1 for selected
    bool operator==(const TScenery&) const = default;
};

}  // namespace zr9
