#pragma once

#include <cstdint>
#include <string>

#include "state/MissionRecords.h"

namespace zr9::gamegen {

// The bytes of a ".MIS" file of the given format version for the record: what the mission
// reader turns back into the same record (FileName and Selected are not part of the file).
// Races 1 to RaceCount are written; the credits only from version 2 on, the three extra
// texts only from version 3 on, whatever the record holds.
std::string MissionFileBytes(const TMission& mission, std::uint8_t version);

}  // namespace zr9::gamegen
