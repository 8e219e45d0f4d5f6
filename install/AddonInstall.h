#pragma once

#include <optional>
#include <string>
#include <vector>

#include "install/InstallPlan.h"
#include "platform/Clock.h"
#include "platform/GamePath.h"

namespace zr9 {

struct TInstallOptions {
    bool DryRun = false;
    bool Replace = false;
};

struct TInstallOutcome {
    TInstallPlan Plan;
    bool Installed = false;  // something was written
    // What the next run finished or rolled back of an interrupted install, when it did.
    std::optional<std::string> Recovered;
};

// One install, as the CLI and a window carry it out: under the game folder's lock, finishes
// or rolls back what an interrupted install left, plans the sources (PlanInstall), and, unless
// the plan refuses anything or this is a dry run, extracts every file into the scratch folder
// (created exclusively, flushed), writes the record, and renames each add-on into place
// without replacing. A replaced add-on moves whole under ZR9Man-Backups\Replaced\<date and
// time> first.
TInstallOutcome InstallAddons(const std::string& gameFolder,
                              const std::vector<std::string>& sources,
                              const TInstallOptions& options, const Clock& clock);

// What an install killed part-way left in the game folder: with its record, it is finished;
// without one (nothing had moved into place yet), the scratch folder is removed. Only while the
// game folder's lock is held. Says what it did, or nothing when there was nothing to do.
std::optional<std::string> RecoverInterruptedInstall(const std::string& gameFolder);
// The same, looking the scratch folder up through `listings`, which it tells of what it changed.
std::optional<std::string> RecoverInterruptedInstall(const std::string& gameFolder,
                                                     FolderListings& listings);

}  // namespace zr9
