#pragma once

#include <string>
#include <vector>

#include "install/AddonInstall.h"

namespace zr9 {

// What an install did, or a dry run would do, as the player reads it: what a finished or
// rolled-back earlier install left, then what is installed where (or what is refused and why),
// then what was passed over. One line a string, sub-lines indented by two spaces; names in
// UTF-8 with control characters escaped. The CLI prints these lines, a window asks with them.
std::vector<std::string> InstallReportLines(const TInstallOutcome& outcome, bool dryRun);

}  // namespace zr9
