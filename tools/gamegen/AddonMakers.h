#pragma once

#include <cstdint>

#include "tools/gamegen/AddonRecords.h"
#include "tools/gamegen/CarFileWriter.h"
#include "tools/gamegen/Random.h"

namespace zr9::gamegen {

// Made-up add-ons. Names come from the `name` index (distinct indexes give distinct names);
// the rest from `random`.

// Folder is set: the name itself, or with underscores for spaces.
TAddonScenery MakeScenery(TRandom& random, std::int32_t name, std::int32_t trackCount);

// FileName is not set. Credits only from version 2 on, the extra texts from version 3 on,
// as the file holds them.
TAddonMission MakeMission(TRandom& random, std::int32_t name, std::int32_t raceCount,
                          std::uint8_t version);

// Some cars have an empty brand, some no brand column at all (then the brand is empty).
TCarFileContent MakeCarContent(TRandom& random, std::int32_t name);

}  // namespace zr9::gamegen
