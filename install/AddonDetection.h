#pragma once

#include <cstddef>

#include "install/InstallPlan.h"

namespace zr9 {

// What the source `number` holds: its entries' names and kinds checked, wrapper folders that
// hold a single folder stripped, then each folder holding "EditScenery.sc2" a scenery, each
// holding "EditCar.car" a car, each "*.MIS" file a mission; a source laid out like the game
// folder (its top holds "AddOns") goes file by file into the same places, and may bring new
// files into the game's "Sceneries" and "TrackMaps" besides. Programs and whatever belongs to
// no add-on are passed over; broken rules are refused. Adds to `plan`.
void DetectAddons(InstallSource& source, std::size_t number, TInstallPlan& plan);

}  // namespace zr9
