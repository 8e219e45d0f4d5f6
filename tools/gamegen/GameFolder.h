#pragma once

#include <filesystem>

#include "tools/gamegen/GameFolderContent.h"
#include "tools/gamegen/GameFolderOptions.h"

namespace zr9::gamegen {

// Writes a made-up game folder into `folder` (made if missing; files of the same names are
// overwritten, others left alone):
//   FrontEnd/zr9.ds, FrontEnd/Runtime.fxp (unless left out),
//   ZR9-Saves/<profile>/career.zrc (the name in several letter cases), a profile folder
//     without a career and a stray file,
//   AddOns/Sceneries/<folder>/EditScenery.sc2, a folder without the file and a stray file,
//   AddOns/autos/<folder>/EditCar.car and a folder without the file,
//   AddOns/Missions/<name>.MIS (versions 1 to 3, the extension in several letter cases),
//     notes.txt and a folder named like a mission file,
// with the content MakeGameFolderContent(options) gives, and the fault the options choose.
// Throws an Error for options CheckOptions refuses and for a file it cannot write.
void GenerateGameFolder(const std::filesystem::path& folder, const TGameFolderOptions& options);

}  // namespace zr9::gamegen
