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
        TCareer updated = UpdatedCareer(state.Careers[n], state, buyAll);
        state.CareerStamps[n] = ReplaceCareer(state.GameFolder, name, updated, clock);
        state.Careers[n] = std::move(updated);
        replaced.push_back(name);
    }
    return replaced;
}

}  // namespace zr9
