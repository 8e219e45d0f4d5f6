#include "tools/gamegen/AddonMakers.h"

#include <array>
#include <span>
#include <string_view>

#include "common/ZeroPadNumber.h"
#include "tools/gamegen/InventedNames.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

constexpr std::array kComments{"Drive safe!"sv, ""sv, "Converted with care."sv,
                               "Night lighting by a friend."sv, "Beta 2, please report bugs"sv};
constexpr std::array kWeather{"day"sv, "dusk"sv, "night"sv, ""sv};

std::string Lowercase(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + ('a' - 'A'));
        } else if (c >= 'a' && c <= 'z') {
            out += c;
        }
    }
    return out;
}

TSceneryTrack MakeTrack(TRandom& random, const std::string& scenery, std::int32_t t) {
    TSceneryTrack track;
    track.TrackID = static_cast<std::uint8_t>(t);
    track.Name = TrackName(scenery, t - 1);
    track.Checkpoint = static_cast<std::uint8_t>(random.Between(2, 16));
    track.Length = random.Between(800, 14000);
    track.Direction = static_cast<std::uint8_t>(random.Between(1, 2));
    track.Waypoint = random.Chance(20) ? 1 : 0;
    track.ExtraText = random.Chance(30) ? "rev" : "";
    track.TrackType = static_cast<std::uint8_t>(random.Between(1, 4));
    track.Sections = static_cast<std::uint8_t>(random.Between(1, 30));
    track.ExtraByte = static_cast<std::uint8_t>(random.Between(0, 3));
    return track;
}

TMissionRace MakeRace(TRandom& random) {
    TMissionRace race;
    race.Text1 = "race_" + ZeroPadNumber(random.Between(0, 183), 3);
    for (const std::span<std::uint16_t> numbers :
         {std::span<std::uint16_t>(race.NumbersA), std::span<std::uint16_t>(race.NumbersB),
          std::span<std::uint16_t>(race.NumbersC)}) {
        for (std::uint16_t& n : numbers) {
            n = static_cast<std::uint16_t>(random.Between(0, 500));
        }
    }
    race.Text2 = std::string(random.Pick(kWeather));
    race.Text3 = std::string(random.Pick(kWeather));
    race.Text4 = random.Chance(50) ? "" : "grid_" + std::to_string(random.Between(1, 8));
    race.LastNumber = static_cast<std::uint16_t>(random.Between(0, 3));
    return race;
}

}  // namespace

TScenery MakeScenery(TRandom& random, std::int32_t name, std::int32_t trackCount) {
    TScenery scenery;
    scenery.Name = SceneryName(name);
    scenery.Folder = scenery.Name;
    if (name % 2 == 1) {
        for (char& c : scenery.Folder) {
            c = c == ' ' ? '_' : c;
        }
    }
    scenery.EngineName = "scn_" + Lowercase(scenery.Name);
    scenery.Text2 = "v1." + std::to_string(random.Between(0, 9));
    scenery.Text4 = random.Chance(50) ? "" : "lod2";
    scenery.TrackCount = trackCount;
    scenery.FreeRideTrack = trackCount == 0 ? 0 : random.Between(1, trackCount);
    for (std::int32_t t = 1; t <= trackCount; ++t) {
        scenery.Tracks[t] = MakeTrack(random, scenery.Name, t);
    }
    scenery.Author = PersonName(random.Between(0, 63));
    scenery.Converter = random.Chance(50) ? "" : PersonName(random.Between(0, 63));
    scenery.Contact = ContactOf(scenery.Author);
    scenery.Comment = std::string(random.Pick(kComments));
    return scenery;
}

TMission MakeMission(TRandom& random, std::int32_t name, std::int32_t raceCount,
                     std::uint8_t version) {
    TMission mission;
    mission.Name = MissionName(name);
    mission.EventCode = static_cast<std::uint8_t>(random.Between(1, 9));
    mission.ScoreToOpen = random.Between(0, 400) * 50;
    mission.RaceCount = static_cast<std::uint8_t>(raceCount);
    mission.ResultType = static_cast<std::uint8_t>(random.Between(1, 3));
    const std::string stem = Lowercase(mission.Name);
    mission.Text1 = stem + "_intro";
    mission.Text2 = random.Chance(30) ? "" : stem + "_goal";
    mission.Text3 = stem + "_win";
    mission.Text4 = stem + "_lose";
    mission.MissionClass = random.Between(100, 110);
    mission.AwardCash = random.Between(2, 260) * 250;
    mission.Value18 = static_cast<std::uint8_t>(random.Between(0, 9));
    for (std::int32_t r = 1; r <= raceCount; ++r) {
        mission.Races[r] = MakeRace(random);
    }
    if (version >= 2) {
        mission.Author = PersonName(random.Between(0, 63));
        mission.Contact = ContactOf(mission.Author);
    }
    if (version >= 3) {
        mission.ExtraText1 = "rules_" + std::to_string(random.Between(1, 5));
        mission.ExtraText2 = "";
        mission.ExtraText3 = std::string(random.Pick(kComments));
    }
    return mission;
}

TCarFileContent MakeCarContent(TRandom& random, std::int32_t name) {
    TCarFileContent car;
    car.HasBrandColumn = name % 5 != 4;
    car.Brand = car.HasBrandColumn && name % 7 != 6 ? CarBrand(name) : "";
    car.Model = CarModel(name);
    car.Score = random.Between(2, 198) * 5;
    car.MenuClass = random.Between(1, 8);
    return car;
}

}  // namespace zr9::gamegen
