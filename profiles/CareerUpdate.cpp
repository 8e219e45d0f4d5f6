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
        plan.Writes.push_back({n, std::move(target)});
    }
    return plan;
}

void WriteCareers(TState& state, const TCareerPlan& plan, bool buyAllCarsTracks,
                  const std::function<void(const std::string& profile)>& replaced) {
    for (const TCareerWrite& write : plan.Writes) {
        const int n = write.Profile;
        const std::string& name = state.Profiles[n].Name;
        TCareer& career = state.Careers[n];
        TCareerColumns columns = UpdatedColumns(career, state, buyAllCarsTracks);
        columns.SwapWith(career);
        try {
            state.CareerStamps[n] = ReplaceCareer(write.Target, name, career);
        } catch (...) {
            // The career file stays as it was, and so does the career.
            columns.SwapWith(career);
            throw;
        }
        replaced(name);
    }
}

}  // namespace zr9
