#pragma once

#include "addons/CarScan.h"
#include "addons/MissionScan.h"
#include "addons/SceneryScan.h"
#include "app/CatalogueLists.h"
#include "app/SplashReport.h"
#include "profiles/ProfileScan.h"

namespace zr9::test {

// A scan as the start-up runs it: its report on the splash of `view`, then its lists shown
// there from the state.
inline void ScanProfilesShown(TState& state, View& view) {
    SplashReport report(view);
    ScanProfiles(state, report);
    ShowProfileList(state, view);
}
inline void ScanCarsShown(TState& state, View& view) {
    SplashReport report(view);
    ScanCars(state, report);
    ShowCarLists(state, view);
}
inline void ScanSceneriesShown(TState& state, View& view) {
    SplashReport report(view);
    ScanSceneries(state, report);
    ShowSceneryList(state, view);
}
inline void ScanMissionsShown(TState& state, View& view) {
    SplashReport report(view);
    ScanMissions(state, report);
    ShowMissionLists(state, view);
}

}  // namespace zr9::test
