#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ReadAhead.h"
#include "platform/Clock.h"
#include "profiles/AddonRowCarry.h"
#include "profiles/CareerFile.h"
#include "profiles/CareerReplace.h"
#include "state/State.h"

namespace zr9 {

// A selected profile whose career the save leaves alone, and the message that tells why.
struct TCareerSkip {
    int Profile = 0;
    std::string Why;      // in a few words: "it is damaged at byte 12 ..."
    std::string Message;  // the whole message for the player
    // The career as the game wrote it since it was read, which the state takes.
    std::optional<TLoadedCareer> Reloaded;
};

// One career the save replaces: where, and the career as the update leaves it, with its bytes.
struct TCareerWrite {
    int Profile = 0;
    TCareerTarget Target;
    TCareer Career;
    std::string Bytes;
    // The record of the career's add-on rows: its text as it was (none when there was none),
    // and as the update writes it before the career (pending) and after it (settled).
    std::optional<std::string> RecordBefore;
    std::string RecordPending;
    std::string RecordSettled;
    // False when the career file holds these bytes already: it is not replaced and gets no
    // backup. The record is then written (settled) only where it differs.
    bool CareerChanges = true;
    bool RecordChanges = true;
    // The selected add-ons whose rows are carried over (from the career or the store) or new,
    // and the add-ons whose rows leave the career for the store.
    std::vector<TAddonKey> RowsKept;
    std::vector<TAddonKey> RowsAdded;
    std::vector<TAddonKey> RowsDropped;
    // Tells the player that the add-on rows of the career are rebuilt, not carried over, and
    // why; none when they are carried over (or the career is tracked from this save on).
    std::optional<std::string> RowsRebuilt;
};

// What the career update of one save writes, worked out before the save's first write.
struct TCareerPlan {
    std::vector<TCareerWrite> Writes;  // in profile order
    std::vector<TCareerSkip> Skipped;  // in profile order
    // Why the backups are not named after the clock's moment: the clock is wrong.
    std::optional<std::string> ClockWarning;
};

// Plans the update of the careers of the selected profiles, in profile order, changing
// nothing: a career the game wrote since it was read is read again first; a career read only
// in part or short of the game's layout is skipped, and so is the career file of a profile
// that an earlier selected profile shares (a profile folder linked to another), which is
// updated once. A clock outside the years a backup name can tell gives the backups the
// nearest moment it can, with a warning. Each planned career gets the rows of the selected add-on
// sceneries, tracks, missions and races (those known of an add-on carried over from the career
// and its record, new ones for the rest), and with "Buy all cars and tracks" every car and track
// bought. Where each career goes and its backup name are found and checked (FindCareerTarget); an
// error names the profile. The careers are updated and encoded on `threads` threads; the plan
// and the first error, in profile order, are the same for any number.
TCareerPlan PlanCareerUpdate(const TState& state, const Clock& clock,
                             int threads = DefaultReadThreads());

// Puts each planned career that changes in the place of its career file, keeping the old file
// under its backup name, and in the state; a skipped career the game wrote since it was read is
// taken into the state as the game wrote it. The record of its add-on rows is written pending
// before the career and settled after it, so that a write stopped between them is never taken for
// either. An error stops the update there; that career stays as it was, in memory and on disk,
// and so does its record where it can be put back. `told` hears of each planned career, as the
// game names it, as soon as it was replaced (true) or found unchanged (false), and of a record
// written alone (true), beside a career left unchanged.
void WriteCareers(TState& state, TCareerPlan& plan,
                  const std::function<void(const std::string& gameName, bool written)>& told);

}  // namespace zr9
