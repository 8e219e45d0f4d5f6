#pragma once

#include <cstdint>
#include <string>

#include "tools/gamegen/AddonRecords.h"

namespace zr9::gamegen {

// The bytes of a ".MIS" file of the given format version for the mission (its FileName is
// not part of the file): every race; the credits only from version 2 on, the three extra
// texts only from version 3 on, whatever the mission holds.
std::string MissionFileBytes(const TAddonMission& mission, std::uint8_t version);

}  // namespace zr9::gamegen
