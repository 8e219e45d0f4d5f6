#pragma once

#include "addons/ScanReport.h"
#include "state/State.h"

namespace zr9 {

// Reads the add-on cars under "AddOns\autos" and puts them with the stock cars in the order of
// the drop-down list (CarList) and of the car menu (CarMenu).
void ScanCars(TState& state, ScanReport& report);

// The number of stock cars: the rows of the car table after the first.
std::int32_t StockCarCount(const TState& state);

}  // namespace zr9
