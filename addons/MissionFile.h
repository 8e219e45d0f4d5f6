#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/GameFiles.h"
#include "state/MissionRecords.h"
#include "state/State.h"

namespace zr9 {

// The folder of the add-on missions, as the game writes it.

// The first three bytes of every mission file.
inline constexpr std::string_view MissionFileSignature{"ZR9"};

// Reads the bytes of a mission file into `into`, leaving its FileName and Selected as they
// are. A file without the signature fills nothing else. Errors name `file` and the offset.
void ReadMissionBytes(std::string_view bytes, const std::string& file, TMission& into);

// Reads a mission file into `into`, as ReadMissionBytes does.
void ReadMissionFile(const std::filesystem::path& file, TMission& into);

}  // namespace zr9
