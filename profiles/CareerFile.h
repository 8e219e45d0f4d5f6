#pragma once

#include <filesystem>
#include <optional>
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

// A career as read from its file, and the file's stamp when it was read.
struct TLoadedCareer {
    TCareer Career;
    TFileStamp Stamp;
};

// Reads a career file as LoadCareer does, from any thread.
TLoadedCareer ReadCareer(const std::filesystem::path& path);

// Reads the career of the profile `name` into career n, replacing it, and notes the file's
// stamp. A career with a value of unknown kind is kept as far as it was read; its
// ReadStopped keeps it from being written back. After an error career n is as it was.
void LoadCareer(TState& state, const std::string& name, int n);

// Career n read again when its file is no longer the one it was read from: the game wrote
// it while the tool was open, and the player's newer progress must not be replaced. Nothing
// when the file is the one career n was read from.
std::optional<TLoadedCareer> CareerIfChanged(const TState& state, int n);

}  // namespace zr9
