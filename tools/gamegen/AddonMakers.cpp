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

std::uint16_t Word(TRandom& random, std::int32_t lo, std::int32_t hi) {
    return static_cast<std::uint16_t>(random.Between(lo, hi));
}

TAddonTrack MakeTrack(TRandom& random, const std::string& scenery, std::int32_t t) {
    TAddonTrack track;
    track.TrackID = static_cast<std::uint16_t>(t);
    track.Name = TrackName(scenery, t - 1);
    track.Checkpoint = Word(random, 2, 16);
    track.Length = Word(random, 800, 14000);
    track.Direction = Word(random, 1, 2);
    track.Waypoint = random.Chance(20) ? 1 : 0;
    track.ExtraText = random.Chance(30) ? "rev" : "";
    track.TrackType = Word(random, 1, 4);
    track.Sections = Word(random, 1, 30);
    track.ExtraByte = Word(random, 0, 3);
    return track;
}

TAddonRace MakeRace(TRandom& random) {
    TAddonRace race;
    race.Text1 = "race_" + ZeroPadNumber(random.Between(0, 183), 3);
    for (const std::span<std::uint16_t> numbers :
         {std::span<std::uint16_t>(race.NumbersA), std::span<std::uint16_t>(race.NumbersB),
          std::span<std::uint16_t>(race.NumbersC)}) {
        for (std::uint16_t& n : numbers) {
            n = Word(random, 0, 500);
        }
    }
    race.Text2 = std::string(random.Pick(kWeather));
    race.Text3 = std::string(random.Pick(kWeather));
    race.Text4 = random.Chance(50) ? "" : "grid_" + std::to_string(random.Between(1, 8));
    race.LastNumber = Word(random, 0, 3);
    return race;
}

}  // namespace

TAddonScenery MakeScenery(TRandom& random, std::int32_t name, std::int32_t trackCount) {
    TAddonScenery scenery;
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
    scenery.FreeRideTrack = trackCount == 0 ? 0 : Word(random, 1, trackCount);
    for (std::int32_t t = 1; t <= trackCount; ++t) {
        scenery.Tracks.push_back(MakeTrack(random, scenery.Name, t));
    }
    scenery.Author = PersonName(random.Between(0, 63));
    scenery.Converter = random.Chance(50) ? "" : PersonName(random.Between(0, 63));
    scenery.Contact = ContactOf(scenery.Author);
    scenery.Comment = std::string(random.Pick(kComments));
    return scenery;
}

TAddonMission MakeMission(TRandom& random, std::int32_t name, std::int32_t raceCount,
                          std::uint8_t version) {
    TAddonMission mission;
    mission.Name = MissionName(name);
    mission.EventCode = Word(random, 1, 9);
    mission.ScoreToOpen = static_cast<std::uint16_t>(random.Between(0, 400) * 50);
    mission.ResultType = Word(random, 1, 3);
    const std::string stem = Lowercase(mission.Name);
    mission.Text1 = stem + "_intro";
    mission.Text2 = random.Chance(30) ? "" : stem + "_goal";
    mission.Text3 = stem + "_win";
    mission.Text4 = stem + "_lose";
    mission.MissionClass = Word(random, 100, 110);
    mission.AwardCash = static_cast<std::uint16_t>(random.Between(2, 260) * 250);
    mission.Value18 = Word(random, 0, 9);
    for (std::int32_t r = 1; r <= raceCount; ++r) {
        mission.Races.push_back(MakeRace(random));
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
