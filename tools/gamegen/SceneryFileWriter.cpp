#include "tools/gamegen/SceneryFileWriter.h"

#include <cstdint>

#include "ds/ByteCursor.h"
#include "tools/gamegen/AddonFields.h"

namespace zr9::gamegen {

namespace {

// Two bytes after the signature that the game's editor writes and nobody reads.
constexpr std::string_view kSignature{"ZR9\x01", 4};
constexpr std::string_view kUnread{"\x02\x00", 2};

void WriteTrack(ByteWriter& out, const TSceneryTrack& track) {
    out.Word(track.TrackID);
    WriteAddonText(out, track.Name);
    out.Word(track.Checkpoint);
    out.Word(static_cast<std::uint16_t>(track.Length));
    out.Word(track.Direction);
    out.Word(track.Waypoint);
    WriteAddonText(out, track.ExtraText);
    out.Word(track.TrackType);
    out.Word(track.Sections);
    out.Word(track.ExtraByte);
}

}  // namespace

std::string SceneryFileBytes(const TScenery& scenery) {
    ByteWriter out;
    out.Bytes(kSignature);
    out.Bytes(kUnread);
    for (const std::string* text :
         {&scenery.EngineName, &scenery.Text2, &scenery.Name, &scenery.Text4}) {
        WriteAddonText(out, *text);
    }
    out.Word(static_cast<std::uint16_t>(scenery.FreeRideTrack));
    out.Word(static_cast<std::uint16_t>(scenery.TrackCount));
    for (std::int64_t t = 1; t <= scenery.TrackCount; ++t) {
        WriteTrack(out, scenery.Tracks[t]);
    }
    for (const std::string* text :
         {&scenery.Author, &scenery.Converter, &scenery.Contact, &scenery.Comment}) {
        WriteAddonText(out, *text);
    }
    return out.Take();
}

}  // namespace zr9::gamegen
