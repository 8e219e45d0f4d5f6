#include "addons/MissionFile.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "tests/support/GeneratedFiles.h"

namespace zr9 {
namespace {

using namespace std::string_literals;
using test::MissionFileBytes;

// A mission with every field set, distinct from its neighbours, and `raceCount` races.
TMission SampleMission(std::uint8_t raceCount) {
    TMission mission;
    mission.Name = "Desert Cup";
    mission.EventCode = 7;
    mission.ResultType = 3;
    mission.RaceCount = raceCount;
    mission.MissionClass = 65535;
    mission.ScoreToOpen = 1200;
    mission.AwardCash = 40000;
    mission.Text1 = "first";
    mission.Text2 = "second";
    mission.Text3 = "";
    mission.Text4 = "fourth";
    mission.Value18 = 200;
    mission.Author = "Ann";
    mission.Contact = "ann@example.org";
    mission.ExtraText1 = "x1";
    mission.ExtraText2 = "x2";
    mission.ExtraText3 = "x3";
    for (std::uint16_t r = 1; r <= raceCount; ++r) {
        TMissionRace& race = mission.Races[r];
        race.Text1 = "Race " + std::to_string(r);
        race.Text2 = r % 2 == 0 ? "" : "odd";
        race.Text3 = "track" + std::to_string(r);
        race.Text4 = "t4";
        for (std::size_t i = 0; i < race.NumbersA.size(); ++i) {
            race.NumbersA[i] = static_cast<std::uint16_t>(r * 100 + i);
        }
        for (std::size_t i = 0; i < race.NumbersB.size(); ++i) {
            race.NumbersB[i] = static_cast<std::uint16_t>(60000 + r * 20 + i);
        }
        for (std::size_t i = 0; i < race.NumbersC.size(); ++i) {
            race.NumbersC[i] = static_cast<std::uint16_t>(r * 7 + i);
        }
        race.LastNumber = static_cast<std::uint16_t>(65535 - r);
    }
    return mission;
}

// Reads bytes into a record that already carries a file name and a selection.
TMission Read(std::string_view bytes) {
    TMission mission;
    mission.FileName = "Cup.MIS";
    mission.Selected = -1;
    mission.Name = "left from before";
    ReadMissionBytes(bytes, "Cup.MIS", mission);
    return mission;
}

Error ReadFailing(std::string_view bytes) {
    try {
        Read(bytes);
    } catch (const Error& error) {
        return error;
    }
    ADD_FAILURE() << "the file was accepted";
    return Error("none");
}

TEST(MissionFile, VersionDecidesWhetherCreditsAndExtraTextsAreRead) {
    struct Case {
        std::uint8_t version;
        std::uint8_t races;
        bool credits;
        bool extraTexts;
    };
    const std::vector<Case> cases = {
        {1, 2, false, false},
        {2, 0, true, false},
        {3, 32, true, true},
        {200, 1, true, true},  // compared as an unsigned byte
    };
    for (const Case& c : cases) {
        const TMission written = SampleMission(c.races);
        // Whatever follows what the version calls for is not read.
        const std::string bytes = MissionFileBytes(written, c.version) + "\x03\0abc\0"s;

        TMission expected = written;
        expected.FileName = "Cup.MIS";
        expected.Selected = -1;
        if (!c.credits) {
            expected.Author.clear();
            expected.Contact.clear();
        }
        if (!c.extraTexts) {
            expected.ExtraText1.clear();
            expected.ExtraText2.clear();
            expected.ExtraText3.clear();
        }
        EXPECT_EQ(Read(bytes), expected) << "version " << int{c.version};
    }
}

// A version 1 file without races, built by hand: the numbers are stored wider than their
// fields and the four texts stand in the order Text2, Text3, Text4, Text1.
std::string HandBuilt(const std::string& nameField) {
    return "ZR9\x01\xAA\xBB"s + nameField +
           "\x07\x01"    // EventCode 263
           "\x02\x01"    // ResultType 258
           "\x00\x01"    // RaceCount 256
           "\xFF\xFF"    // MissionClass
           "\x34\x12"    // ScoreToOpen
           "\x10\x27"    // AwardCash
           "\x02\0T2\0"  // Text2
           "\x02\0T3\0"  // Text3
           "\x02\0T4\0"  // Text4
           "\x02\0T1\0"  // Text1
           "\x2C\x01"s;  // Value18 300
}

TEST(MissionFile, NumbersKeepTheirLowByteInByteFieldsAndTextsComeInFileOrder) {
    const TMission mission = Read(HandBuilt("\x04\0Cup1\0"s));
    EXPECT_EQ(mission.Name, "Cup1");
    EXPECT_EQ(mission.EventCode, 7);
    EXPECT_EQ(mission.ResultType, 2);
    EXPECT_EQ(mission.RaceCount, 0);
    EXPECT_EQ(mission.MissionClass, 65535);
    EXPECT_EQ(mission.ScoreToOpen, 0x1234);
    EXPECT_EQ(mission.AwardCash, 10000);
    EXPECT_EQ(mission.Text1, "T1");
    EXPECT_EQ(mission.Text2, "T2");
    EXPECT_EQ(mission.Text3, "T3");
    EXPECT_EQ(mission.Text4, "T4");
    EXPECT_EQ(mission.Value18, 44);
}

TEST(MissionFile, TextEndsAtItsFirstZeroByteAndTakesTheAnnouncedBytes) {
    struct Case {
        const char* what;
        std::string field;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"empty, without terminator", "\0\0"s, ""},
        {"terminated", "\x02\0AB\0"s, "AB"},
        {"zero byte inside", "\x03\0A\0B\0"s, "A"},
        {"no zero byte at all", "\x02\0ABC"s, "AB"},
    };
    for (const Case& c : cases) {
        const TMission mission = Read(HandBuilt(c.field));
        EXPECT_EQ(mission.Name, c.name) << c.what;
        EXPECT_EQ(mission.EventCode, 7) << c.what;
        EXPECT_EQ(mission.Value18, 44) << c.what;
    }
}

TEST(MissionFile, WithoutTheSignatureOnlyTheFileNameIsKept) {
    const std::string file = MissionFileBytes(SampleMission(1), 2);
    for (const std::string& signature : {"ZR8"s, "zr9"s, "\0\0\0"s}) {
        TMission expected;
        expected.FileName = "Cup.MIS";
        expected.Selected = -1;
        EXPECT_EQ(Read(signature + file.substr(3)), expected) << signature;
    }
}

TEST(MissionFile, MoreThan32RacesIsARangeCheckErrorWhereTheThirtyThirdWouldStart) {
    TMission mission = SampleMission(32);
    mission.Name.clear();
    std::string bytes = MissionFileBytes(mission, 1);
    const std::size_t raceCountAt = 6 + 2 + 2 + 2;  // signature, version, unread, Name, 2 words
    bytes[raceCountAt] = 33;
    const Error error = ReadFailing(bytes);
    EXPECT_EQ(error.Text(), "Range check error");
    EXPECT_EQ(error.File(), "Cup.MIS");
    EXPECT_EQ(error.Offset(), bytes.size());
}

TEST(MissionFile, FileEndingBeforeTheLastFieldOfItsVersionIsReadBeyondEndOfFile) {
    const std::string whole = MissionFileBytes(SampleMission(2), 3);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Error error = ReadFailing(whole.substr(0, size));
        EXPECT_EQ(error.Text(), "Read beyond end of file") << size;
        EXPECT_EQ(error.File(), "Cup.MIS") << size;
        ASSERT_TRUE(error.Offset()) << size;
        EXPECT_LE(*error.Offset(), size);
    }
}

}  // namespace
}  // namespace zr9
