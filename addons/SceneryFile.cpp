#include "addons/SceneryFile.h"

#include <algorithm>
#include <cstdint>

#include "addons/AddonFields.h"
#include "ds/ByteCursor.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

// The most bytes an "EditScenery.sc2" can give: every text at its longest, 64 tracks. No more
// is read, since nothing after that is looked at, whatever the file's size.
constexpr std::size_t kLongestTrack = 8 * 2 + 2 * kLongestAddonText;
constexpr std::size_t kSceneryFileReadLimit = kSceneryFileSignature.size() + 2 + 2 * 2 +
                                              8 * kLongestAddonText +
                                              kMaxSceneryTracks * kLongestTrack;

void ReadTrack(ByteReader& in, TSceneryTrack& track) {
    track.TrackID = ReadLowByte(in);
    track.Name = ReadAddonText(in);
    track.Checkpoint = ReadLowByte(in);
    track.Length = in.Word();
    track.Direction = ReadLowByte(in);
    track.Waypoint = ReadLowByte(in);
    track.ExtraText = ReadAddonText(in);
    track.TrackType = ReadLowByte(in);
    track.Sections = ReadLowByte(in);
    track.ExtraByte = ReadLowByte(in);
}

}  // namespace

void ReadSceneryBytes(std::string_view bytes, const std::string& file, TScenery& into) {
    ByteReader in(bytes, file);
    if (in.Take(kSceneryFileSignature.size()) != kSceneryFileSignature) {
        return;
    }
    in.Skip(2);
    for (std::string* text : {&into.EngineName, &into.Text2, &into.Name, &into.Text4}) {
        *text = ReadAddonText(in);
    }
    into.FreeRideTrack = in.Word();
    const std::size_t countOffset = in.Offset();
    const std::uint16_t trackCount = in.Word();
    if (std::int32_t{trackCount} > kMaxSceneryTracks) {
        throw in.At(RangeCheckError().WithDetail("the scenery announces " +
                                                 std::to_string(trackCount) + " tracks; at most " +
                                                 std::to_string(kMaxSceneryTracks) + " fit"),
                    countOffset);
    }
    into.TrackCount = trackCount;
    for (std::int64_t t = 1; t <= trackCount; ++t) {
        ReadTrack(in, into.Tracks[t]);
    }
    for (std::string* text : {&into.Author, &into.Converter, &into.Contact, &into.Comment}) {
        *text = ReadAddonText(in);
    }
}

void ReadSceneryFile(const std::filesystem::path& file, TScenery& into) {
    ReadSceneryBytes(ReadFilePrefix(file, kSceneryFileReadLimit), PathToUtf8(file), into);
}

}  // namespace zr9
