#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ds/DatabaseLayout.h"
#include "state/State.h"

namespace zr9 {

// The one mapping between the lines of the main window's lists and the records of the state:
// which line shows a record, which record a line shows, and the text of each line. Lines count
// from 0. A line's text carries hidden record numbers behind ItemPad, as the window has always
// held them, but nothing reads them back: a click names its line, and this mapping finds the
// record.

// The spaces that push the hidden record numbers of a list line out of sight.
inline const std::string ItemPad(106, ' ');

// The part of a list line that the player sees: the hidden record numbers are left out, so
// they neither show at the edge of a wide list nor widen its columns.
std::string VisiblePart(const std::string& line);

// The first character of a car or scenery line tells what it stands for: an add-on car, or an
// item of the game's own (a stock car or a stock scenery).
inline constexpr char kAddonCarMarker = '`';
inline constexpr char kStockItemMarker = '\xA0';

// The game's own sceneries fill the first lines of the scenery list, grayed: shown, never
// chosen. The add-ons follow.
inline constexpr int kStockSceneryLines = kStockSceneries.Records();

// The profile list and the add-on mission list: record n on line n - 1.
int ProfileLine(int profile);
int ProfileOnLine(int line);
int MissionLine(int mission);
int MissionOnLine(int line);

// The scenery list: stock scenery s on line s - 1, add-on n on line n + 5.
int SceneryLine(TItemRef scenery);
TItemRef SceneryOnLine(int line);

std::string StockSceneryLineText(const TState& state, int scenery);
std::string AddonSceneryLineText(const TState& state, int scenery);
std::string MissionLineText(const TMission& mission);

// The track list of stock scenery s: its rows of the track table, in row order, one a line.
// Track t of a list (from 1) is on line t - 1.
std::vector<std::int64_t> StockTrackRows(const TState& state, int scenery);
std::string StockTrackLineText(const TState& state, int track, std::int64_t row);
std::string AddonTrackLineText(const TScenery& scenery, int track);

// Cars: the name a car's line shows (an add-on's DisplayName, a stock car's brand and model),
// its score and menu class, and its lines in the drop-down list and in the car menu.
std::string CarName(const TState& state, TItemRef car);
std::int32_t CarScore(const TState& state, TItemRef car);
std::int32_t CarMenuClass(const TState& state, TItemRef car);
std::string CarLineText(const TState& state, TItemRef car);
std::string CarMenuLineText(const TState& state, TItemRef car);
// The car menu line of `car`, or -1 when it is in no group.
int CarMenuLine(const TState& state, TItemRef car);

}  // namespace zr9
