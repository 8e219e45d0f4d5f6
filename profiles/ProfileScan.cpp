#include "profiles/ProfileScan.h"

namespace zr9 {

void ScanProfiles(TState&, View&) {}

}  // namespace zr9
