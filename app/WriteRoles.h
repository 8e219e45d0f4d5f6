#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "state/State.h"

namespace zr9 {

// A file that a run is about to write whole.
struct TWrittenFile {
    std::string GameName;  // as the game names it: "ZR9Man.ini", "ZR9-Saves\Anna\career.zrc"
    std::filesystem::path Target;  // the file behind it, every link followed (WriteTargetInside)
    int Profile = 0;               // the profile whose career it is; 0 for the other files
};

// Refuses, before anything is written, writes that would land on a file the tool must keep: a
// link inside the game folder may make two of the files it writes one file, or make a written
// file one of the backups, the lock file, the career of a profile that is not selected, or a
// file of the add-ons. Names are compared as the game's lookup compares them, whatever the
// letter case, also where the link leads to a file that does not exist yet; existing files by
// identity. The error names the link, where it leads and what it would overwrite.
void CheckWritesApart(const TState& state, const std::vector<TWrittenFile>& written);

}  // namespace zr9
