#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "profiles/CareerUpdate.h"
#include "profiles/ScriptRecords.h"
#include "state/State.h"

namespace zr9 {

// One file the save writes whole.
struct TPlannedFile {
    std::string GameName;        // as the game names it: "FrontEnd\ZR9.ds"
    std::filesystem::path Path;  // where the bytes go, every link followed
    std::string Bytes;
};

// Everything one "Save all changes" writes, worked out and checked before its first write.
struct TSavePlan {
    TDsDatabase Merged;  // the database with the selected add-ons, as it is written
    TPlannedFile Database;
    std::optional<TPlannedFile> Script;  // none: the game has no menu script
    TScriptChanges ScriptChanges;
    bool CareersFolder = false;  // "ZR9-Saves" exists
    TCareerPlan Careers;
    TPlannedFile Settings;
};

// Prepares the save without writing or changing anything: merges the selected sceneries and
// missions into a copy of the database of `state`, encodes it, patches the menu script when the
// game has one, plans the career update when "ZR9-Saves" exists and writes out the settings. It
// checks all that can be checked before a write: a database read only in part, a selection that
// does not fit, a script that cannot be patched, every file that is replaced lying inside the game
// folder and writable, the folders taking new files, the backup names, and a database that the tool
// could read back, and that no selected add-on changed or went since it was read. An error
// names the file concerned.
TSavePlan PlanSave(const TState& state, const Clock& clock);

// Fails, naming the file and both sizes, when the tool could not read the file back: a
// database written larger would lock the player out of their choice.
void CheckReadableBack(const TPlannedFile& file, std::uint64_t largest = kLargestFileRead);

}  // namespace zr9
