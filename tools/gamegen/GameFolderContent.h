#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/gamegen/AddonRecords.h"
#include "tools/gamegen/CarFileWriter.h"
#include "tools/gamegen/CareerBuilder.h"
#include "tools/gamegen/GameFolderOptions.h"
#include "tools/gamegen/StockDatabase.h"

namespace zr9::gamegen {

// What a generated game folder holds, item by item, in the order the items are written
// (which need not be the order a directory listing gives). Names are Windows-1252 texts, as
// the tool holds them; on disk they are UTF-8. Tests compare what the scans read with this.

struct TGeneratedProfile {
    std::string Name;        // the profile folder
    std::string CareerFile;  // "career.zrc" in one of several letter cases
    TCareerOptions Career;
};

struct TGeneratedCar {
    std::string Folder;
    TCarFileContent Content;
};

struct TGeneratedMission {
    TAddonMission Record;  // FileName is the file's name, with its extension
    std::uint8_t Version = 1;
};

struct TGameFolderContent {
    TStockDatabaseOptions Database;
    std::vector<TGeneratedProfile> Profiles;
    std::vector<TAddonScenery> Sceneries;
    std::vector<TGeneratedCar> Cars;
    std::vector<TGeneratedMission> Missions;
    // The file or folder that holds the planted fault, relative to the game folder (UTF-8);
    // empty without a fault. For NoDatabase, the missing database.
    std::filesystem::path BrokenPath;
};

// The content for the options (after CheckOptions); the same options give the same content.
// A part that the options leave out (no saves, no cars ...) has no items.
TGameFolderContent MakeGameFolderContent(const TGameFolderOptions& options);

// A Windows-1252 name as the file system holds it.
std::filesystem::path DiskName(std::string_view cp1252);

}  // namespace zr9::gamegen
