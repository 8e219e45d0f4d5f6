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
inline void ScanShown(void (*scan)(TState&, ScanReport&), void (*show)(const TState&, View&),
                      TState& state, View& view) {
    SplashReport report(view);
    scan(state, report);
    show(state, view);
}
inline void ScanProfilesShown(TState& state, View& view) {
    ScanShown([](TState& s, ScanReport& r) { ScanProfiles(s, r); }, ShowProfileList, state, view);
}
inline void ScanCarsShown(TState& state, View& view) {
    ScanShown([](TState& s, ScanReport& r) { ScanCars(s, r); }, ShowCarLists, state, view);
}
inline void ScanSceneriesShown(TState& state, View& view) {
    ScanShown([](TState& s, ScanReport& r) { ScanSceneries(s, r); }, ShowSceneryList, state, view);
}
inline void ScanMissionsShown(TState& state, View& view) {
    ScanShown([](TState& s, ScanReport& r) { ScanMissions(s, r); }, ShowMissionLists, state, view);
}

}  // namespace zr9::test
