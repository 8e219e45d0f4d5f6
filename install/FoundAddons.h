#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "install/InstallPlan.h"
#include "platform/Clock.h"

namespace zr9 {

// An add-on as it stands in the game folder, whoever put it there.
struct TFoundAddon {
    TAddonKind Kind = TAddonKind::Scenery;
    std::string Name;    // Windows-1252: the scenery's or car's folder, the mission's file
    std::string Target;  // game-relative, Windows-1252
};

// Every scenery folder holding "EditScenery.sc2", car folder holding "EditCar.car" and
// mission file, in that order, each in the order of its folder's listing.
std::vector<TFoundAddon> FindAddons(const std::string& gameFolder);

// The add-on that `name` (UTF-8) names: its folder or file name, or a mission's without
// ".MIS", whatever the letter case. Fails naming what matched when none or several do.
TFoundAddon FindAddonByName(const std::string& gameFolder, std::string_view name);

// The add-on a file of the game folder belongs to (a file of the start-up's error), if any.
std::optional<TFoundAddon> AddonOfFile(const std::string& gameFolder, std::string_view utf8File);

// How a player takes that add-on out again: the exact command.
std::string UninstallCommand(const TFoundAddon& addon);

// Moves the add-on whole under ZR9Man-Backups\Removed\<date and time>\, renamed without
// replacing; nothing is deleted. Gives where it went (game-relative). Under the game folder's
// lock.
std::string MoveAddonToRemoved(const std::string& gameFolder, const TFoundAddon& addon,
                               const TLocalDateTime& when);

}  // namespace zr9
