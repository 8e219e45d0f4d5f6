#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zr9::gamegen {

// Made-up add-ons as their files hold them: numbers are the 16-bit words of the files.

// What the catalogue holds at most, and a generated folder therefore.
inline constexpr std::int32_t kMostSceneries = 128;
inline constexpr std::int32_t kMostTracksPerScenery = 64;
inline constexpr std::int32_t kMostMissions = 128;
inline constexpr std::int32_t kMostRacesPerMission = 32;

struct TAddonTrack {
    std::uint16_t TrackID = 0;
    std::string Name;
    std::uint16_t Checkpoint = 0;
    std::uint16_t Length = 0;
    std::uint16_t Direction = 0;  // 1 clockwise, 2 counter-clockwise
    std::uint16_t Waypoint = 0;
    std::string ExtraText;
    std::uint16_t TrackType = 0;  // 1 to 4
    std::uint16_t Sections = 0;
    std::uint16_t ExtraByte = 0;
};

// A folder under "AddOns/Sceneries" and its "EditScenery.sc2".
struct TAddonScenery {
    std::string Folder;  // not part of the file
    std::string EngineName;
    std::string Text2;
    std::string Name;
    std::string Text4;
    std::uint16_t FreeRideTrack = 0;  // from 1, among Tracks
    std::vector<TAddonTrack> Tracks;
    std::string Author;
    std::string Converter;
    std::string Contact;
    std::string Comment;
};

struct TAddonRace {
    std::string Text1;
    std::array<std::uint16_t, 12> NumbersA{};
    std::string Text2;
    std::array<std::uint16_t, 11> NumbersB{};
    std::array<std::uint16_t, 9> NumbersC{};
    std::string Text3;
    std::string Text4;
    std::uint16_t LastNumber = 0;
};

// A ".MIS" file in "AddOns/Missions".
struct TAddonMission {
    std::string FileName;  // not part of the file
    std::string Name;
    std::uint16_t EventCode = 0;
    std::uint16_t ResultType = 0;  // 1 to 3
    std::uint16_t MissionClass = 0;
    std::uint16_t ScoreToOpen = 0;
    std::uint16_t AwardCash = 0;
    std::string Text1;
    std::string Text2;
    std::string Text3;
    std::string Text4;
    std::uint16_t Value18 = 0;
    std::vector<TAddonRace> Races;
    std::string Author;      // written from version 2 on
    std::string Contact;     // written from version 2 on
    std::string ExtraText1;  // written from version 3 on, like the next two
    std::string ExtraText2;
    std::string ExtraText3;
};

}  // namespace zr9::gamegen
