#include "tools/gamegen/GameFolder.h"

#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/CarFileWriter.h"
#include "tools/gamegen/CareerBuilder.h"
#include "tools/gamegen/Faults.h"
#include "tools/gamegen/FileOutput.h"
#include "tools/gamegen/GameFolderLayout.h"
#include "tools/gamegen/MissionFileWriter.h"
#include "tools/gamegen/RuntimeScript.h"
#include "tools/gamegen/SceneryFileWriter.h"

namespace zr9::gamegen {

namespace fs = std::filesystem;

namespace {

// A career table that the career reader reaches after two complete ones.
constexpr std::int32_t kCareerTableForUnknownTag = 3;
// The car's own table: the car scan meets the fault before the car's values.
constexpr std::int32_t kCarTableForUnknownTag = 2;

// The bytes of a block file, with the fault planted when `broken`.
std::string BytesWithFault(TBlockFile file, std::int32_t tableForUnknownTag, bool broken) {
    if (broken) {
        MarkValueForUnknownTag(file, tableForUnknownTag);
        return UnknownValueTag(BlockFileBytes(file));
    }
    return BlockFileBytes(file);
}

void WriteFrontEnd(const fs::path& folder, const TGameFolderOptions& options,
                   const TGameFolderContent& content) {
    if (options.WithScript) {
        WriteFileBytes(folder / kScriptFile, MakeRuntimeScript());
    }
    if (options.Broken == TBrokenKind::NoDatabase) {
        MakeFolder((folder / kDatabaseFile).parent_path());
        return;
    }
    const fs::path path = folder / kDatabaseFile;
    std::string bytes = BytesWithFault(MakeStockDatabase(content.Database), kLateFillerTable,
                                       options.Broken == TBrokenKind::DatabaseUnknownTag);
    if (options.Broken == TBrokenKind::DatabaseCutShort) {
        bytes = CutShort(std::move(bytes));
    }
    WriteFileBytes(path, bytes);
}

void WriteSaves(const fs::path& folder, const TGameFolderOptions& options,
                const TGameFolderContent& content) {
    const fs::path saves = folder / kSavesFolder;
    MakeFolder(saves / kProfileWithoutCareer);
    WriteFileBytes(saves / kSavesStrayFile, "[Profiles]\r\nLast=0\r\n");
    bool broken = options.Broken == TBrokenKind::CareerUnknownTag;
    for (const TGeneratedProfile& profile : content.Profiles) {
        const fs::path path = saves / DiskName(profile.Name) / profile.CareerFile;
        WriteFileBytes(
            path, BytesWithFault(MakeCareer(profile.Career), kCareerTableForUnknownTag, broken));
        broken = false;
    }
}

void WriteSceneries(const fs::path& folder, const TGameFolderOptions& options,
                    const TGameFolderContent& content) {
    const fs::path sceneries = folder / kSceneriesFolder;
    MakeFolder(sceneries / kSceneryWithoutFile);
    WriteFileBytes(sceneries / kSceneryWithoutFile / "readme.txt", "Tracks coming soon.\r\n");
    WriteFileBytes(sceneries / kSceneriesStrayFile, "Unpack each scenery into its own folder.\r\n");
    bool cut = options.Broken == TBrokenKind::SceneryCutShort;
    for (const TAddonScenery& scenery : content.Sceneries) {
        const std::string bytes = SceneryFileBytes(scenery);
        WriteFileBytes(sceneries / DiskName(scenery.Folder) / kSceneryFile,
                       cut ? CutShort(bytes) : bytes);
        cut = false;
    }
    if (options.Broken == TBrokenKind::SceneryFolderName) {
        // A good scenery file: only the folder's name is at fault.
        TAddonScenery scenery;
        scenery.EngineName = "scn_dustbowl";
        scenery.Name = "Dust Bowl";
        WriteFileBytes(folder / content.BrokenPath / kSceneryFile, SceneryFileBytes(scenery));
    }
}

void WriteCars(const fs::path& folder, const TGameFolderOptions& options,
               const TGameFolderContent& content) {
    const fs::path cars = folder / kCarsFolder;
    MakeFolder(cars / kCarWithoutFile);
    bool broken = options.Broken == TBrokenKind::CarUnknownTag;
    for (const TGeneratedCar& car : content.Cars) {
        const fs::path path = cars / DiskName(car.Folder) / kCarFile;
        WriteFileBytes(path, BytesWithFault(CarFile(car.Content), kCarTableForUnknownTag, broken));
        broken = false;
    }
}

void WriteMissions(const fs::path& folder, const TGameFolderOptions& options,
                   const TGameFolderContent& content) {
    const fs::path missions = folder / kMissionsFolder;
    MakeFolder(missions / kFolderNamedLikeMission);
    WriteFileBytes(missions / kMissionNotes, "Missions go here, one .MIS file each.\r\n");
    bool cut = options.Broken == TBrokenKind::MissionCutShort;
    for (const TGeneratedMission& mission : content.Missions) {
        const std::string bytes = MissionFileBytes(mission.Record, mission.Version);
        WriteFileBytes(missions / DiskName(mission.Record.FileName), cut ? CutShort(bytes) : bytes);
        cut = false;
    }
}

}  // namespace

void GenerateGameFolder(const fs::path& folder, const TGameFolderOptions& options) {
    CheckOptions(options);
    const TGameFolderContent content = MakeGameFolderContent(options);
    WriteFrontEnd(folder, options, content);
    if (options.WithSaves) {
        WriteSaves(folder, options, content);
    }
    if (options.WithSceneries) {
        WriteSceneries(folder, options, content);
    }
    if (options.WithCars) {
        WriteCars(folder, options, content);
    }
    if (options.WithMissions) {
        WriteMissions(folder, options, content);
    }
}

}  // namespace zr9::gamegen
