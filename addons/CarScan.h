#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// Reads the add-on cars under "AddOns\autos" and fills CBCars and ListCars2 with them and the stock
// cars.
void ScanCars(TState& state, View& view);

}  // namespace zr9
