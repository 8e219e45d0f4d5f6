#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "profiles/AddonRowCarry.h"
#include "profiles/CareerReplace.h"
#include "state/State.h"

namespace zr9 {

// A selected profile whose career the save leaves alone, and the message that tells why.
struct TCareerSkip {
    int Profile = 0;
    std::string Why;      // in a few words: "it is damaged at byte 12 ..."
    std::string Message;  // the whole message for the player
};

// One career the save replaces.
struct TCareerWrite {
    int Profile = 0;
    TCareerTarget Target;
    // The rows of add-ons the career gets again, found in it and in its record.
    TKnownAddonRows Known;
    // The record's text as it was; none when there was none.
    std::optional<std::string> RecordBefore;
    // Tells the player that the add-on rows of the career are rebuilt, not carried over, and
    // why; none when they are carried over (or the career is tracked from this save on).
    std::optional<std::string> RowsRebuilt;
};

// What the career update of one save writes, worked out before the save's first write.
struct TCareerPlan {
    std::vector<TCareerWrite> Writes;  // in profile order
    std::vector<TCareerSkip> Skipped;  // in profile order
};

// Plans the update of the careers of the selected profiles, in profile order: a career the
// game wrote since it was read is read again first; a career read only in part or short of the
// game's layout is skipped, and so is the career file of a profile that an earlier selected
// profile shares (a profile folder linked to another), which is updated once. Where each
// career goes and its backup name are found and checked (FindCareerTarget); an error names
// the profile, and nothing is written.
TCareerPlan PlanCareerUpdate(TState& state, const Clock& clock);

// Gives each planned career the rows of the selected add-on sceneries, tracks, missions and
// races (those known of an add-on carried over, new ones for the rest), and with "Buy all cars
// and tracks" every car and track bought, then puts it in the place of its career file,
// keeping the old file under its backup name. The record of its add-on rows is written pending
// before the career and settled after it, so that a write stopped between them is never taken
// for either. An error stops the update there; that career stays as it was, in memory and on
// disk, and so does its record where it can be put back. `replaced` hears of each profile
// whose career was replaced, as soon as it is.
void WriteCareers(TState& state, const TCareerPlan& plan, bool buyAllCarsTracks,
                  const std::function<void(const std::string& profile)>& replaced);

}  // namespace zr9
