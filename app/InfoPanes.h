#pragma once

#include <cstdint>
#include <string>

#include "common/OneBased.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The track types and the mission result types as the info boxes name them.
extern const OneBased<std::string> TrackTypeNames;      // 1 to 4
extern const OneBased<std::string> MissionResultNames;  // 1 to 3

// The handlers that fill the info boxes and the track list from the catalogue and, for the
// game's own items, from the database. Each reads the selected line of its list; with no line
// selected it does nothing. An error (a value outside a fixed table, a damaged hidden number)
// stops the handler where it stands and is thrown: the values set before it stay.

// The scenery picked in CLBSceneries: its tracks into LBTracks, its details, then the first
// track's details.
void CLBSceneriesClick(const TState& state, View& view);
// The track picked in LBTracks, of the scenery picked in CLBSceneries.
void LBTracksClick(const TState& state, View& view);
// The add-on mission picked in CLBMissions.
void CLBMissionsClick(const TState& state, View& view);
// The car picked in CBCars: its details, and its line in the car menu order ListCars2
// selected and scrolled into sight.
void CBCarsChange(const TState& state, View& view);
// The car info box for car `a`: an add-on car's number in Cars, or a stock car's row in the
// car table less one.
void UpdateCarInfo(const TState& state, View& view, std::int32_t a, bool addon);

}  // namespace zr9
