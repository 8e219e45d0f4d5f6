#pragma once

#include <string>

#include "state/SceneryRecords.h"

namespace zr9::gamegen {

// The bytes of "EditScenery.sc2" for the record: what the scenery reader turns back into the
// same record (Folder and Selected are not part of the file). Tracks 1 to
// TrackCount are written; numbers go out as 16-bit words.
std::string SceneryFileBytes(const TScenery& scenery);

}  // namespace zr9::gamegen
