#pragma once

#include "addons/ScanReport.h"
#include "common/ReadAhead.h"
#include "state/State.h"

namespace zr9 {

// Reads the add-on cars under "AddOns\autos" and puts them with the stock cars in the order of
// the drop-down list (CarList) and of the car menu (CarMenu). The car files are read on
// `readThreads` threads.
void ScanCars(TState& state, ScanReport& report, int readThreads = DefaultReadThreads());

// The number of stock cars: the rows of the car table after the first.
std::int32_t StockCarCount(const TState& state);

}  // namespace zr9
