#include "profiles/CareerUpdate.h"

#include <algorithm>

#include "platform/PathText.h"
#include "profiles/CareerFile.h"
#include "profiles/CareerLayout.h"
#include "profiles/CareerRows.h"

namespace zr9 {

namespace {

TCareerSkip Skip(const TState& state, int n, const std::string& why) {
    const std::string& name = state.Profiles[n].Name;
    return {n, why,
            "The career of profile \"" + name + "\" (" + CareerGameName(name) +
                ") was not updated: " + why + ".",
            std::nullopt};
}

}  // namespace

TCareerPlan PlanCareerUpdate(const TState& state, const Clock& clock) {
    TCareerPlan plan;
    TLocalDateTime now = clock.Now();
    if (const auto clamped = ClampedToBackupYears(now)) {
        plan.ClockWarning = "The clock says the year " + std::to_string(now.Year) +
                            ", which cannot be right: the career backups are named as of " +
                            BackupStamp(*clamped) + " instead. Set the computer's date and time.";
        now = *clamped;
    }
    const std::filesystem::path gameFolder = PathFromUtf8(state.GameFolder);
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
        TCareer career = reloaded ? std::move(reloaded->Career) : read;
        UpdatedColumns(career, state, state.Options.BuyAllCarsTracks).SwapWith(career);
        std::string bytes = WriteBlockFile(career, PathToUtf8(target.File));
        plan.Writes.push_back({n, std::move(target), std::move(career), std::move(bytes)});
    }
    return plan;
}

void WriteCareers(TState& state, TCareerPlan& plan,
                  const std::function<void(const std::string& profile)>& replaced) {
    for (TCareerSkip& skipped : plan.Skipped) {
        if (skipped.Reloaded) {
            state.Careers[skipped.Profile] = std::move(skipped.Reloaded->Career);
            state.CareerStamps[skipped.Profile] = skipped.Reloaded->Stamp;
        }
    }
    for (TCareerWrite& write : plan.Writes) {
        const int n = write.Profile;
        const std::string& name = state.Profiles[n].Name;
        state.CareerStamps[n] = ReplaceCareer(write.Target, name, write.Bytes);
        state.Careers[n] = std::move(write.Career);
        replaced(name);
    }
}

}  // namespace zr9
