#pragma once

#include <string>

#include "tools/gamegen/AddonRecords.h"

namespace zr9::gamegen {

// The bytes of "EditScenery.sc2" for the scenery (its Folder is not part of the file): the
// signature, two unread bytes, the texts with a 16-bit length each (and a 0 byte unless
// empty), the numbers as 16-bit words, the track count and the tracks, the credits.
std::string SceneryFileBytes(const TAddonScenery& scenery);

}  // namespace zr9::gamegen
