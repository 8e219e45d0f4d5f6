#pragma once

#include <filesystem>
#include <string>

#include "addons/MissionFile.h"
#include "addons/SceneryFile.h"
#include "ds/BlockFile.h"
#include "tools/gamegen/AddonRecords.h"
#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/MissionFileWriter.h"
#include "tools/gamegen/SceneryFileWriter.h"
#include "tools/testkit/TempFolder.h"

// The generator writes its files without the tool's writers and records; these bring what it
// makes and what the tool reads together, always through the tool's own readers.
namespace zr9::test {

inline TDsDatabase ReadBlockBytes(const std::string& bytes, const TBlockFileRoom& room) {
    TDsDatabase file;
    ReadBlockFile(bytes, "file", room, file);
    return file;
}

inline TDsDatabase ReadBlockAt(const std::filesystem::path& path, const TBlockFileRoom& room) {
    return ReadBlockBytes(ReadBytes(path), room);
}

// A generated block file as the tool reads it.
inline TDsDatabase ReadBack(const gamegen::TBlockFile& file, const TBlockFileRoom& room) {
    return ReadBlockBytes(gamegen::BlockFileBytes(file), room);
}

// A generated add-on as the tool reads its file.
inline TScenery ReadBack(const gamegen::TAddonScenery& scenery) {
    TScenery record;
    record.Folder = scenery.Folder;
    ReadSceneryBytes(gamegen::SceneryFileBytes(scenery), "EditScenery.sc2", record);
    return record;
}
inline TMission ReadBack(const gamegen::TAddonMission& mission, std::uint8_t version) {
    TMission record;
    record.FileName = mission.FileName;
    ReadMissionBytes(gamegen::MissionFileBytes(mission, version), mission.FileName, record);
    return record;
}

// The file the generator writes for a record made in a test: tracks 1 to TrackCount, races
// 1 to RaceCount, every number as a 16-bit word.
inline std::string SceneryFileBytes(const TScenery& record) {
    gamegen::TAddonScenery scenery{
        .Folder = record.Folder,
        .EngineName = record.EngineName,
        .Text2 = record.Text2,
        .Name = record.Name,
        .Text4 = record.Text4,
        .FreeRideTrack = static_cast<std::uint16_t>(record.FreeRideTrack),
        .Tracks = {},
        .Author = record.Author,
        .Converter = record.Converter,
        .Contact = record.Contact,
        .Comment = record.Comment,
    };
    for (std::int64_t t = 1; t <= record.TrackCount; ++t) {
        const TSceneryTrack& track = record.Tracks[t];
        scenery.Tracks.push_back({track.TrackID, track.Name, track.Checkpoint,
                                  static_cast<std::uint16_t>(track.Length), track.Direction,
                                  track.Waypoint, track.ExtraText, track.TrackType, track.Sections,
                                  track.ExtraByte});
    }
    return gamegen::SceneryFileBytes(scenery);
}

inline std::string MissionFileBytes(const TMission& record, std::uint8_t version) {
    gamegen::TAddonMission mission{
        .FileName = record.FileName,
        .Name = record.Name,
        .EventCode = record.EventCode,
        .ResultType = record.ResultType,
        .MissionClass = static_cast<std::uint16_t>(record.MissionClass),
        .ScoreToOpen = static_cast<std::uint16_t>(record.ScoreToOpen),
        .AwardCash = static_cast<std::uint16_t>(record.AwardCash),
        .Text1 = record.Text1,
        .Text2 = record.Text2,
        .Text3 = record.Text3,
        .Text4 = record.Text4,
        .Value18 = record.Value18,
        .Races = {},
        .Author = record.Author,
        .Contact = record.Contact,
        .ExtraText1 = record.ExtraText1,
        .ExtraText2 = record.ExtraText2,
        .ExtraText3 = record.ExtraText3,
    };
    for (std::int64_t r = 1; r <= record.RaceCount; ++r) {
        const TMissionRace& race = record.Races[r];
        mission.Races.push_back({race.Text1, race.NumbersA, race.Text2, race.NumbersB,
                                 race.NumbersC, race.Text3, race.Text4, race.LastNumber});
    }
    return gamegen::MissionFileBytes(mission, version);
}

}  // namespace zr9::test
