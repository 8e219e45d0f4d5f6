#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/SavePlan.h"
#include "platform/Clock.h"
#include "profiles/CareerUpdate.h"
#include "state/State.h"

namespace zr9 {

// A file a restore puts back from a backup, found and checked.
struct TRestoredFile {
    std::string GameName;        // the file put back, as the game names it: "FrontEnd\zr9.ds"
    std::filesystem::path Path;  // where its bytes go, every link followed
    std::string FromGameName;    // the backup: "FrontEnd\ZR9.bak"
    std::string Bytes;           // the backup's, read whole and checked
    // The name the file replaced is kept under first, as the game names it; empty when there
    // is no such file, or a backup of this moment holds its bytes already.
    std::string KeptAsGameName;
    std::filesystem::path KeptAs;
};

// The record of a career's add-on rows that a restore of the career rewrites: the rows of the
// career it replaces go to the store, and the rows it puts back belong to no one known.
struct TRestoredRecord {
    std::string Profile;
    TCareerTarget Target;
    std::string Text;
    std::optional<std::string> Before;  // none: there was no record
};

// Everything one restore writes, worked out and checked before its first write.
struct TRestorePlan {
    std::vector<TRestoredFile> Files;
    std::optional<TRestoredRecord> Record;  // a restore of one career
    // A restore of the originals: the careers of every profile, rebuilt without add-on rows,
    // and the settings with every add-on and script option unchecked.
    bool CareersFolder = false;
    TCareerPlan Careers;
    std::optional<TPlannedFile> Settings;
};

// Plans `restore originals`: the database and the menu script from their one-time backups
// ("FrontEnd\ZR9.bak", "FrontEnd\Runtime.bak"), each checked to read whole, every add-on and
// script option unchecked in `state`, and every profile's career rebuilt without add-on rows
// (their progress kept in the record beside it). The files replaced are to be kept first as
// "ZR9 <moment>.bak" and "Runtime <moment>.bak" in "FrontEnd". Refuses, naming the file, a
// backup that is missing, damaged or a link out of the game folder; nothing is written.
TRestorePlan PlanRestoreOriginals(TState& state, const Clock& clock);

// Plans `restore career`: the career of `profile` from `backup` (a name in the profile's
// folder, or a path to one), or from its newest backup when there is none. The backup must
// bear a name the tool gives career backups, lie in the profile's folder, read whole and have
// the game's layout; the current career is to be kept as a new backup first. Refusals name
// the file; nothing is written.
TRestorePlan PlanRestoreCareer(TState& state, const std::string& profile,
                               const std::optional<std::string>& backup, const Clock& clock);

// Plans `restore file`: the database or the menu script from one of the backups a restore of
// the originals keeps ("ZR9 <moment>.bak", "Runtime <moment>.bak" in "FrontEnd"), named by its
// name, its game path ("FrontEnd/ZR9 ...bak") or a full path. The backup must bear such a name,
// lie in "FrontEnd" and read whole, as a database with the game's layout or as a script; the
// current file is to be kept as a new backup first. Refusals name the file; nothing is written.
TRestorePlan PlanRestoreFile(TState& state, const std::string& backup, const Clock& clock);

// The files one restore wrote, as the game names them, in the order written, and the backups
// it kept of the files it replaced.
struct TRestoreReport {
    std::vector<std::string> Written;
    std::vector<std::string> Kept;
};

// Carries out a plan: every file is replaced whole, after the file it replaces is kept under
// its backup name, so that each file is at every moment either as it was or as restored. An
// error stops the restore at that file; `report` names what was written before it.
void CarryOutRestore(TState& state, TRestorePlan& plan, TRestoreReport& report);

}  // namespace zr9
