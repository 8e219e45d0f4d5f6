#include "addons/SceneryFile.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "ds/ByteCursor.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/GeneratedFiles.h"

namespace zr9 {
namespace {

using namespace std::string_literals;

TScenery Coast() {
    TScenery scenery;
    scenery.EngineName = "coast_v2";
    scenery.Text2 = "";  // an empty text has no terminator: the next length follows at once
    scenery.Name = "Coast";
    scenery.Text4 = "\xC9t\xE9";
    scenery.FreeRideTrack = 2;
    scenery.TrackCount = 2;
    scenery.Tracks[1] = {7, "Cliffs", 12, 5400, 1, 0, "", 1, 9, 3};
    scenery.Tracks[2] = {8, "Harbour Sprint", 4, 65535, 2, 1, "night", 4, 2, 255};
    scenery.Author = "Ann";
    scenery.Converter = "";
    scenery.Contact = "ann@example.org";
    scenery.Comment = "Two tracks by the sea.";
    return scenery;
}

TScenery Read(std::string_view bytes) {
    TScenery scenery;
    scenery.Folder = "Coast";
    scenery.Selected = -1;
    ReadSceneryBytes(bytes, "EditScenery.sc2", scenery);
    return scenery;
}

// The start of a file by hand, for fields the writer cannot state.
std::string Word(std::uint16_t value) {
    ByteWriter out;
    out.Word(value);
    return out.Take();
}
const std::string kFileStart = "ZR9\x01\x02\0"s;

TEST(SceneryFile, ReadsBackWhatTheEditorWrites) {
    TScenery expected = Coast();
    expected.Folder = "Coast";
    expected.Selected = -1;
    EXPECT_EQ(Read(test::SceneryFileBytes(Coast())), expected);

    TScenery noTracks = Coast();
    noTracks.TrackCount = 0;
    noTracks.Tracks = TScenery().Tracks;
    const TScenery read = Read(test::SceneryFileBytes(noTracks));
    EXPECT_EQ(read.TrackCount, 0);
    EXPECT_EQ(read.Tracks, TScenery().Tracks);
    EXPECT_EQ(read.Comment, "Two tracks by the sea.");
}

TEST(SceneryFile, WithoutTheSignatureOnlyTheFolderAndSelectionStay) {
    const std::string bytes = test::SceneryFileBytes(Coast());
    for (const std::string& signature : {"ZR9\x02"s, "zr9\x01"s, "ZR8\x01"s}) {
        TScenery expected;
        expected.Folder = "Coast";
        expected.Selected = -1;
        EXPECT_EQ(Read(signature + bytes.substr(4)), expected) << signature;
    }
}

TEST(SceneryFile, ByteFieldsKeepTheLowByteAndLengthKeepsSixteenBits) {
    const std::string track = Word(0x1FF) + Word(0) + Word(300) + Word(65535) + Word(258) +
                              Word(256) + Word(0) + Word(0x104) + Word(0xFF09) + Word(0x1234);
    const std::string bytes = kFileStart + Word(0) + Word(0) + Word(0) + Word(0) + Word(0x1FF) +
                              Word(1) + track + Word(0) + Word(0) + Word(0) + Word(0);
    const TScenery scenery = Read(bytes);
    EXPECT_EQ(scenery.FreeRideTrack, 0x1FF);
    EXPECT_EQ(scenery.Tracks[1], (TSceneryTrack{0xFF, "", 44, 65535, 2, 0, "", 4, 9, 0x34}));
}

TEST(SceneryFile, TextEndsAtTheFirstZeroByteOrWithItsAnnouncedBytes) {
    struct Case {
        const char* what;
        std::string text;  // the length and the bytes that follow it
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"terminated", Word(5) + "Coast\0"s, "Coast"},
        {"cut at an inner 0 byte", Word(5) + "Co\0st\0"s, "Co"},
        {"no 0 byte at all", Word(5) + "CoastX"s, "Coast"},
        {"empty, no terminator", Word(0), ""},
    };
    for (const Case& c : cases) {
        // The name text under test, then the rest of the file: it must be read from the byte
        // right after the text's announced bytes.
        const std::string bytes = kFileStart + Word(3) + "eng\0"s + Word(0) + c.text + Word(0) +
                                  Word(1) + Word(0) + Word(6) + "Author\0"s + Word(0) + Word(0) +
                                  Word(0);
        const TScenery scenery = Read(bytes);
        EXPECT_EQ(scenery.Name, c.expected) << c.what;
        EXPECT_EQ(scenery.Author, "Author") << c.what;
    }
}

TEST(SceneryFile, ErrorsNameTheFileAndTheOffset) {
    const std::string bytes = test::SceneryFileBytes(Coast());
    TScenery tooMany = Coast();
    tooMany.TrackCount = 0;
    const std::string noTracks = test::SceneryFileBytes(tooMany);
    // The track count follows the free-ride track: 6 + the four texts + 2.
    const std::size_t countAt = 6 + (2 + 8 + 1) + 2 + (2 + 5 + 1) + (2 + 3 + 1) + 2;
    ASSERT_EQ(noTracks.substr(countAt, 2), Word(0));
    const std::string tracks65 =
        noTracks.substr(0, countAt) + Word(65) + noTracks.substr(countAt + 2);

    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
        std::size_t offset;
    };
    const std::vector<Case> cases = {
        {"65 tracks", tracks65, "Range check error", countAt},
        {"cut inside the signature", bytes.substr(0, 3), "Read beyond end of file", 0},
        {"cut before the comment's terminator", bytes.substr(0, bytes.size() - 1),
         "Read beyond end of file", bytes.size() - 1 - 22},
    };
    for (const Case& c : cases) {
        TScenery scenery;
        const Error error = test::ErrorOf([&] {
            ReadSceneryBytes(c.bytes, "/game/AddOns/Sceneries/Coast/EditScenery.sc2", scenery);
        });
        EXPECT_EQ(error.Text(), c.text) << c.what;
        EXPECT_EQ(error.File(), "/game/AddOns/Sceneries/Coast/EditScenery.sc2") << c.what;
        EXPECT_EQ(error.Offset(), c.offset) << c.what;
    }
}

TEST(SceneryFile, EveryCutOfAValidFileIsReadBeyondItsEnd) {
    const std::string bytes = test::SceneryFileBytes(Coast());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        TScenery scenery;
        const Error error = test::ErrorOf(
            [&] { ReadSceneryBytes(bytes.substr(0, size), "EditScenery.sc2", scenery); });
        EXPECT_EQ(error.Text(), "Read beyond end of file") << size;
        EXPECT_LE(error.Offset().value_or(size + 1), size) << size;
    }
}

}  // namespace
}  // namespace zr9
