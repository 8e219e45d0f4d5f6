#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/GameFiles.h"
#include "ds/BlockFile.h"
#include "state/State.h"

namespace zr9 {

// The folder of the player profiles, as the game writes it.
// A profile's career, in its folder; the game's file system ignores the letter case.

// A career is held in fixed room: 25 tables of 36 columns, each column exactly as long as it
// was read.
inline constexpr TBlockFileRoom kCareerRoom{25, 36, false};

// "ZR9-Saves\Anna\Career.new": a file in the folder of a profile, as the game names it.
std::string ProfileFileGameName(std::string_view profileName, std::string_view fileName);
// "ZR9-Saves\Anna\career.zrc": the career of a profile.
std::string CareerGameName(std::string_view profileName);

// A career file as it was read, and its stamp as it was before the bytes were read.
struct TCareerRead {
    TCareer Career;
    TFileStamp Stamp;
};

// Reads a career file as LoadCareer does, from any thread.
TCareerRead ReadCareerFile(const std::filesystem::path& file);

// Reads the career of the profile `name` into career n, replacing it, and notes the file's
// stamp. A career with a value of unknown kind is kept as far as it was read; its
// ReadStopped keeps it from being written back. After an error career n is as it was.
void LoadCareer(TState& state, const std::string& name, int n);

// Reads career n again when its file is no longer the one it was read from: the game wrote
// it while the tool was open, and the player's newer progress must not be replaced.
void ReloadCareerIfChanged(TState& state, int n);

}  // namespace zr9
