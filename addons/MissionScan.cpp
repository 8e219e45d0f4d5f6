#include "addons/MissionScan.h"

namespace zr9 {

void ScanMissions(TState&, View&) {}

}  // namespace zr9
