#include <gtest/gtest.h>

#include <string>

#include "tools/gamegen/MissionFileWriter.h"
#include "tools/gamegen/SceneryFileWriter.h"

namespace zr9::gamegen {
namespace {

using namespace std::string_literals;

TEST(GameGenSceneryFile, WritesTheFieldsInFileOrderAndEmptyTextsWithoutTerminator) {
    TAddonScenery scenery;
    scenery.Folder = "not in the file";
    scenery.EngineName = "eng";
    scenery.Name = "Nm";
    scenery.FreeRideTrack = 1;
    scenery.Tracks = {{.TrackID = 7,
                       .Name = "T",
                       .Checkpoint = 3,
                       .Length = 65535,
                       .Direction = 2,
                       .Waypoint = 1,
                       .ExtraText = "",
                       .TrackType = 4,
                       .Sections = 9,
                       .ExtraByte = 1}};
    scenery.Author = "A";
    scenery.Contact = "c";

    const std::string expected =
        "ZR9\x01"s
        "\x02\x00"s  // signature, two unread bytes
        "\x03\x00"
        "eng\x00"s   // EngineName
        "\x00\x00"s  // Text2, empty: no terminator
        "\x02\x00"
        "Nm\x00"s
        "\x00\x00"s  // Name, Text4
        "\x01\x00"
        "\x01\x00"s  // FreeRideTrack, TrackCount
        "\x07\x00"
        "\x01\x00"
        "T\x00"s  // TrackID, Name
        "\x03\x00"
        "\xFF\xFF"
        "\x02\x00"
        "\x01\x00"s  // Checkpoint, Length, Direction, Waypoint
        "\x00\x00"s  // ExtraText
        "\x04\x00"
        "\x09\x00"
        "\x01\x00"s  // TrackType, Sections, ExtraByte
        "\x01\x00"
        "A\x00"s
        "\x00\x00"s  // Author, Converter
        "\x01\x00"
        "c\x00"s
        "\x00\x00"s;  // Contact, Comment
    EXPECT_EQ(SceneryFileBytes(scenery), expected);
}

TEST(GameGenMissionFile, KeepsTheFileOrderOfTextsAndGatesCreditsByVersion) {
    TAddonMission mission;
    mission.FileName = "not in the file.MIS";
    mission.Name = "M";
    mission.EventCode = 5;
    mission.ResultType = 2;
    mission.MissionClass = 300;
    mission.ScoreToOpen = 1000;
    mission.AwardCash = 65535;
    mission.Text1 = "1";
    mission.Text2 = "2";
    mission.Text3 = "3";
    mission.Text4 = "";
    mission.Value18 = 9;
    TAddonRace& race = mission.Races.emplace_back();
    race.Text1 = "r";
    race.NumbersA[0] = 1;
    race.NumbersA[11] = 12;
    race.NumbersB[10] = 0x0B0A;
    race.NumbersC[8] = 9;
    race.Text4 = "z";
    race.LastNumber = 258;
    mission.Author = "Au";
    mission.Contact = "";
    mission.ExtraText1 = "x";
    mission.ExtraText3 = "y";

    const std::string head =
        "\x01\x00"
        "M\x00"s  // Name
        "\x05\x00"
        "\x02\x00"
        "\x01\x00"s  // EventCode, ResultType, RaceCount
        "\x2C\x01"
        "\xE8\x03"
        "\xFF\xFF"s  // MissionClass, ScoreToOpen, AwardCash
        "\x01\x00"
        "2\x00"s
        "\x01\x00"
        "3\x00"s
        "\x00\x00"s  // Text2, Text3, Text4
        "\x01\x00"
        "1\x00"s      // Text1
        "\x09\x00"s;  // Value18
    const std::string race1 =
        "\x52\x01"s
        "\x01\x00"
        "r\x00"s  // unread, Text1
        "\x01\x00"s +
        std::string(20, '\0') + "\x0C\x00"s +  // NumbersA
        "\x00\x00"s +                          // Text2
        std::string(20, '\0') + "\x0A\x0B"s +  // NumbersB
        "\xFF\xFF\x00\x00"s +                  // unread
        std::string(16, '\0') + "\x09\x00"s +  // NumbersC
        "\x00\x00"s
        "\x01\x00"
        "z\x00"s      // Text3, Text4
        "\x02\x01"s;  // LastNumber
    const std::string credits =
        "\x02\x00"
        "Au\x00"s
        "\x00\x00"s;
    const std::string extras =
        "\x01\x00"
        "x\x00"s
        "\x00\x00"s
        "\x01\x00"
        "y\x00"s;

    struct Case {
        std::uint8_t version;
        std::string tail;
    };
    for (const Case& c :
         {Case{1, ""}, Case{2, credits}, Case{3, credits + extras}, Case{200, credits + extras}}) {
        const std::string signature = "ZR9"s + static_cast<char>(c.version) + "\x00\x01"s;
        EXPECT_EQ(MissionFileBytes(mission, c.version), signature + head + race1 + c.tail)
            << "version " << int{c.version};
    }
}

}  // namespace
}  // namespace zr9::gamegen
