#include "profiles/CareerUpdate.h"

#include "profiles/CareerFile.h"
#include "profiles/CareerLayout.h"
#include "profiles/CareerReplace.h"
#include "profiles/CareerRows.h"

namespace zr9 {

std::vector<std::string> UpdateCareers(TState& state, View& view, const Clock& clock) {
    std::vector<std::string> replaced;
    const bool buyAll = view.IsOptionChecked(TOptionBox::Cheat_AllCarsTracks);
    for (int n = 1; n <= state.ProfileCount; ++n) {
        if (state.Profiles[n].Selected == 0) {
            continue;
        }
        ReloadCareerIfChanged(state, n);
        const std::string& name = state.Profiles[n].Name;
        if (const auto shortfall = CareerShortfall(state.Careers[n])) {
            view.ShowMessage("The career of profile \"" + name + "\" (" + CareerGameName(name) +
                                 ") was not updated: " + *shortfall + ".",
                             "Warning");
            continue;
        }
        TCareer& career = state.Careers[n];
        TCareerColumns columns = UpdatedColumns(career, state, buyAll);
        columns.SwapWith(career);
        try {
            state.CareerStamps[n] = ReplaceCareer(state.GameFolder, name, career, clock);
        } catch (...) {
            // The career file stays as it was, and so does the career.
            columns.SwapWith(career);
            throw;
        }
        replaced.push_back(name);
    }
    return replaced;
}

}  // namespace zr9
