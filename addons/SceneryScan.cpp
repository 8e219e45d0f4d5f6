#include "addons/SceneryScan.h"

namespace zr9 {

void ScanSceneries(TState&, View&) {}

}  // namespace zr9
