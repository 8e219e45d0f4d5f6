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
// game's own items, from the database. A front end reports the line picked (state/ListLines.h
// finds its record); with no line picked (-1) a handler does nothing. An error (a value outside
// a fixed table) stops the handler where it stands and is thrown: the values set before it
// stay.

// The scenery picked on line `line` of CLBSceneries: its tracks into LBTracks, its details,
// then the first track's details.
void CLBSceneriesClick(const TState& state, View& view, int line);
// The track picked on line `track` of LBTracks, of the scenery on line `sceneryLine`.
void LBTracksClick(const TState& state, View& view, int sceneryLine, int track);
// The add-on mission picked on line `line` of CLBMissions.
void CLBMissionsClick(const TState& state, View& view, int line);
// The car picked on line `line` of CBCars: its details, and its line in the car menu order
// ListCars2 selected and scrolled into sight.
void CBCarsChange(const TState& state, View& view, int line);
// The car info box for `car`.
void UpdateCarInfo(const TState& state, View& view, TItemRef car);

}  // namespace zr9
