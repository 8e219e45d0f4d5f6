#include "addons/CarScan.h"

namespace zr9 {

void ScanCars(TState&, View&) {}

}  // namespace zr9
