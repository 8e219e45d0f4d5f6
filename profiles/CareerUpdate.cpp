#include "profiles/CareerUpdate.h"

#include <algorithm>

#include "common/GameFiles.h"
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
                ") was not updated: " + why + "."};
}

}  // namespace

TCareerPlan PlanCareerUpdate(TState& state, const Clock& clock) {
    TCareerPlan plan;
    const TLocalDateTime now = clock.Now();
    const std::filesystem::path gameFolder = PathFromUtf8(state.GameFolder);
    for (int n = 1; n <= state.ProfileCount; ++n) {
        if (state.Profiles[n].Selected == 0) {
            continue;
        }
        ReloadCareerIfChanged(state, n);
        if (const auto shortfall = CareerShortfall(state.Careers[n])) {
            plan.Skipped.push_back(Skip(state, n, *shortfall));
            continue;
        }
        TCareerTarget target = FindCareerTarget(gameFolder, state.Profiles[n].Name, now);
        const auto same =
            std::find_if(plan.Writes.begin(), plan.Writes.end(),
                         [&](const TCareerWrite& w) { return w.Target.File == target.File; });
        if (same != plan.Writes.end()) {
            plan.Skipped.push_back(Skip(state, n,
                                        "it is the career file of profile \"" +
                                            state.Profiles[same->Profile].Name +
                                            "\" too, which was updated once"));
            continue;
        }
        TCareerWrite write{n, std::move(target), {}, {}, {}};
        if (FileExists(write.Target.Rows)) {
            write.RecordBefore = ReadWholeFile(write.Target.Rows, kLargestAddonRowRecord);
        }
        const std::string& name = state.Profiles[n].Name;
        write.Known = KnownAddonRows(state.Careers[n], write.RecordBefore,
                                     ProfileFileGameName(name, kAddonRowsFileName));
        if (write.Known.NotCarried) {
            write.RowsRebuilt =
                "The career of profile \"" + name + "\" (" + CareerGameName(name) +
                ") cannot carry over its rows of add-ons this time: " + *write.Known.NotCarried +
                ". The add-ons get the rows ZR9 Manager kept of them, or new ones; the old "
                "career is kept as a backup.";
        }
        plan.Writes.push_back(std::move(write));
    }
    return plan;
}

void WriteCareers(TState& state, const TCareerPlan& plan, bool buyAllCarsTracks,
                  const std::function<void(const std::string& profile)>& replaced) {
    for (const TCareerWrite& write : plan.Writes) {
        const int n = write.Profile;
        const std::string& name = state.Profiles[n].Name;
        TCareer& career = state.Careers[n];
        const std::vector<THeldAddon> held = SelectedAddons(state);
        TCareerColumns columns = UpdatedColumns(career, state, buyAllCarsTracks, write.Known.Rows);
        ReplaceAddonRowRecord(write.Target, name,
                              AddonRowRecordText(RecordOfWrite(write.Known, held, false)));
        columns.SwapWith(career);
        try {
            state.CareerStamps[n] = ReplaceCareer(write.Target, name, career);
        } catch (...) {
            // The career file stays as it was, and so do the career and, unless that fails
            // too, its record.
            columns.SwapWith(career);
            try {
                ReplaceAddonRowRecord(write.Target, name, write.RecordBefore);
            } catch (...) {
                // A pending record is never trusted; the error of the career is the one told.
            }
            throw;
        }
        replaced(name);
        ReplaceAddonRowRecord(write.Target, name,
                              AddonRowRecordText(RecordOfWrite(write.Known, held, true)));
    }
}

}  // namespace zr9
