#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "state/SceneryRecords.h"
#include "state/State.h"

namespace zr9 {

// The first four bytes of every "EditScenery.sc2": "ZR9" and the byte 1.
inline constexpr std::string_view kSceneryFileSignature{"ZR9\x01", 4};

// Reads the bytes of an "EditScenery.sc2" into `into`, changing only the fields the file
// fills (Folder and Selected stay). A file without the signature fills nothing.
// Errors ("Read beyond end of file", "Range check error" for more than 64 tracks) name `file`
// and the byte offset; the fields read before the error stay filled.
void ReadSceneryBytes(std::string_view bytes, const std::string& file, TScenery& into);

// Reads an add-on's "EditScenery.sc2" into `into`, as ReadSceneryBytes does.
void ReadSceneryFile(const std::filesystem::path& file, TScenery& into);

}  // namespace zr9
