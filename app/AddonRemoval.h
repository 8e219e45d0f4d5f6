#pragma once

#include <string>
#include <vector>

#include "install/FoundAddons.h"
#include "platform/Clock.h"

namespace zr9 {

// Whether the settings file keeps the add-on selected: then the last save merged it into the
// game's files (or the next one will), and taking it out would leave the game pointing at
// files that are gone. A car is never merged.
bool IsSelectedInSettings(const std::string& gameFolder, const TFoundAddon& addon);

// Fails, naming the settings file, when IsSelectedInSettings: the add-on may not be taken out.
void RefuseIfSelected(const std::string& gameFolder, const TFoundAddon& addon);

struct TRemoval {
    TFoundAddon Addon;
    std::string Backup;  // game-relative, where it went
};

// Takes the named add-ons out, as the CLI's `uninstall` and a window's "Remove add-on" do:
// under the game folder's lock, each found by name (FindAddonByName) and moved whole under
// ZR9Man-Backups\Removed\<date and time>. One that the settings keep selected is refused,
// before anything moves, unless `evenIfSelected` (the caller saves without it afterwards).
// Works whatever the add-on's files hold: the start-up need not get through.
std::vector<TRemoval> RemoveAddons(const std::string& gameFolder,
                                   const std::vector<std::string>& names, bool evenIfSelected,
                                   const Clock& clock);

}  // namespace zr9
