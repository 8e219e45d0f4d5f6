#include "profiles/CareerUpdate.h"

#include <algorithm>
#include <exception>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "ds/BlockFile.h"
#include "platform/BackupStamp.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"
#include "profiles/CareerLayout.h"
#include "profiles/CareerRows.h"

namespace zr9 {

namespace {

// Far more than the rows of every add-on a catalogue holds; a larger record is no record of
// the tool's.
constexpr std::uint64_t kLargestAddonRowRecord = std::uint64_t{64} << 20;

TCareerSkip Skip(const TState& state, int n, const std::string& why) {
    const std::string& name = state.Profiles[n].Name;
    return {n, why,
            "The career of profile \"" + name + "\" (" + CareerGameName(name) +
                ") was not updated: " + why + ".",
            std::nullopt};
}

// The career `read` as the update leaves it, with the rows of the add-ons carried over from it
// and from its record, and the records that go with it.
TCareerWrite PlannedWrite(const TState& state, int n, TCareerTarget target, TCareer career) {
    TCareerWrite write{n, std::move(target), {}, {}, {}, {}, {}, true, true, {}, {}, {}, {}};
    if (FileExists(write.Target.Rows)) {
        write.RecordBefore = ReadWholeFile(write.Target.Rows, kLargestAddonRowRecord);
    }
    const std::string& name = state.Profiles[n].Name;
    TKnownAddonRows known =
        KnownAddonRows(career, write.RecordBefore, ProfileFileGameName(name, kAddonRowsFileName));
    if (known.NotCarried) {
        write.RowsRebuilt =
            "The career of profile \"" + name + "\" (" + CareerGameName(name) +
            ") cannot carry over its rows of add-ons this time: " + *known.NotCarried +
            ". The add-ons get the rows ZR9 Manager kept of them, or new ones; the old "
            "career is kept as a backup.";
    }
    UpdatedColumns(career, state, state.Options.BuyAllCarsTracks, known.Rows).SwapWith(career);
    write.Bytes = WriteBlockFile(career, PathToUtf8(write.Target.File));
    write.Career = std::move(career);
    const std::vector<THeldAddon> held = SelectedAddons(state);
    const TAddonRowRecord settled = SettledRecordOfWrite(known, held);
    write.RecordSettled = AddonRowRecordText(settled);
    for (const THeldAddon& addon : held) {
        (known.Rows.contains(addon.Key) ? write.RowsKept : write.RowsAdded).push_back(addon.Key);
    }
    for (const auto& [key, rows] : settled.Kept) {
        if (!known.Stored.contains(key)) {
            write.RowsDropped.push_back(key);
        }
    }
    // The pending record takes the known rows: nothing needs them after it.
    write.RecordPending = AddonRowRecordText(PendingRecordOfWrite(std::move(known), held));
    write.CareerChanges = !HoldsBytes(write.Target.File, write.Bytes);
    write.RecordChanges = write.RecordBefore != write.RecordSettled;
    return write;
}

}  // namespace

TCareerPlan PlanCareerUpdate(const TState& state, const Clock& clock, int threads) {
    TCareerPlan plan;
    TLocalDateTime now = clock.Now();
    if (const auto clamped = ClampedToBackupYears(now)) {
        plan.ClockWarning = "The clock says the year " + std::to_string(now.Year) +
                            ", which cannot be right: the career backups are named as of " +
                            BackupStamp(*clamped) + " instead. Set the computer's date and time.";
        now = *clamped;
    }
    // Where each career goes is found one profile after another; the careers are then updated
    // and encoded on several threads, each on its own, and taken in profile order.
    struct TPlannedCareer {
        int Profile = 0;
        TCareerTarget Target;
        std::optional<TLoadedCareer> Reloaded;
    };
    std::vector<TPlannedCareer> planned;
    // An error of a later profile is told only once every earlier career was planned: one
    // after another, the first error would have stopped the plan there.
    std::exception_ptr laterError;
    try {
        for (int n = 1; n <= state.ProfileCount; ++n) {
            if (state.Profiles[n].Selected == 0) {
                continue;
            }
            std::optional<TLoadedCareer> reloaded = CareerIfChanged(state, n);
            const TCareer& read = reloaded ? reloaded->Career : state.Careers[n];
            if (const auto shortfall = CareerShortfall(read)) {
                plan.Skipped.push_back(Skip(state, n, *shortfall));
                plan.Skipped.back().Reloaded = std::move(reloaded);
                continue;
            }
            TCareerTarget target = FindCareerTarget(state, state.Profiles[n].Name, now);
            const auto same =
                std::find_if(planned.begin(), planned.end(),
                             [&](const TPlannedCareer& p) { return p.Target.File == target.File; });
            if (same != planned.end()) {
                plan.Skipped.push_back(Skip(state, n,
                                            "it is the career file of profile \"" +
                                                state.Profiles[same->Profile].Name +
                                                "\" too, which was updated once"));
                continue;
            }
            planned.push_back({n, std::move(target), std::move(reloaded)});
        }
    } catch (...) {
        laterError = std::current_exception();
    }
    ReadAhead<TCareerWrite> writes(planned.size(), threads, [&](std::size_t i) {
        TPlannedCareer& career = planned[i];
        TCareer read =
            career.Reloaded ? std::move(career.Reloaded->Career) : state.Careers[career.Profile];
        return PlannedWrite(state, career.Profile, std::move(career.Target), std::move(read));
    });
    for (std::size_t i = 0; i < planned.size(); ++i) {
        plan.Writes.push_back(writes.Take(i));
    }
    if (laterError) {
        std::rethrow_exception(laterError);
    }
    return plan;
}

void WriteCareers(TState& state, TCareerPlan& plan,
                  const std::function<void(const std::string& gameName, bool written)>& told) {
    for (TCareerSkip& skipped : plan.Skipped) {
        if (skipped.Reloaded) {
            state.Careers[skipped.Profile] = std::move(skipped.Reloaded->Career);
            state.CareerStamps[skipped.Profile] = skipped.Reloaded->Stamp;
        }
    }
    for (TCareerWrite& write : plan.Writes) {
        const int n = write.Profile;
        const std::string& name = state.Profiles[n].Name;
        if (!write.CareerChanges) {
            // No career write for a pending record to guard.
            if (write.RecordChanges) {
                ReplaceAddonRowRecord(write.Target, name, write.RecordSettled);
                told(ProfileFileGameName(name, kAddonRowsFileName), true);
            }
            state.Careers[n] = std::move(write.Career);
            state.CareerStamps[n] = StampOfFile(write.Target.File);
            told(CareerGameName(name), false);
            continue;
        }
        ReplaceAddonRowRecord(write.Target, name, write.RecordPending);
        try {
            state.CareerStamps[n] = ReplaceCareer(write.Target, name, write.Bytes);
        } catch (...) {
            // The career file stays as it was, and so does its record unless that fails too.
            try {
                ReplaceAddonRowRecord(write.Target, name, write.RecordBefore);
            } catch (...) {
                // A pending record is never trusted; the error of the career is the one told.
            }
            throw;
        }
        state.Careers[n] = std::move(write.Career);
        told(CareerGameName(name), true);
        ReplaceAddonRowRecord(write.Target, name, write.RecordSettled);
    }
}

}  // namespace zr9
