#include "tools/gamegen/SceneryFileWriter.h"

#include <cstdint>

#include "tools/gamegen/AddonFields.h"

namespace zr9::gamegen {

namespace {

// Two bytes after the signature that the game's editor writes and nobody reads.
constexpr std::string_view kSignature{"ZR9\x01", 4};
constexpr std::string_view kUnread{"\x02\x00", 2};

void WriteTrack(TBytesOut& out, const TAddonTrack& track) {
    out.Word(track.TrackID);
    WriteAddonText(out, track.Name);
    out.Word(track.Checkpoint);
    out.Word(track.Length);
    out.Word(track.Direction);
    out.Word(track.Waypoint);
    WriteAddonText(out, track.ExtraText);
    out.Word(track.TrackType);
    out.Word(track.Sections);
    out.Word(track.ExtraByte);
}

}  // namespace

std::string SceneryFileBytes(const TAddonScenery& scenery) {
    TBytesOut out;
    out.Bytes(kSignature);
    out.Bytes(kUnread);
    for (const std::string* text :
         {&scenery.EngineName, &scenery.Text2, &scenery.Name, &scenery.Text4}) {
        WriteAddonText(out, *text);
    }
    out.Word(scenery.FreeRideTrack);
    out.Word(static_cast<std::uint16_t>(scenery.Tracks.size()));
    for (const TAddonTrack& track : scenery.Tracks) {
        WriteTrack(out, track);
    }
    for (const std::string* text :
         {&scenery.Author, &scenery.Converter, &scenery.Contact, &scenery.Comment}) {
        WriteAddonText(out, *text);
    }
    return out.Take();
}

}  // namespace zr9::gamegen
