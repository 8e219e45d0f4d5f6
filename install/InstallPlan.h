#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "install/InstallSource.h"

namespace zr9 {

enum class TAddonKind { Scenery, Car, Mission, GameFile };

enum class TItemState {
    New,
    AlreadyInstalled,  // every file stands there already with the same bytes
    Replaces,          // with --replace: the old one goes under ZR9Man-Backups\Replaced first
};

// One file of an item: which entry of its source, and where it goes in the game folder.
struct TInstallFile {
    std::size_t Entry = 0;
    std::string Target;  // game-relative, Windows-1252, "\" between folders
};

// One add-on (a scenery's or a car's folder, a mission file) or one file of a game-shaped
// archive that goes into the game's picture folders.
struct TInstallItem {
    std::size_t Source = 0;
    TAddonKind Kind = TAddonKind::Scenery;
    std::string Name;          // Windows-1252: the folder's or the file's name
    std::string Target;        // game-relative, Windows-1252: the folder or the file
    std::size_t KeyEntry = 0;  // the file the add-on's reader reads
    std::vector<TInstallFile> Files;
    TItemState State = TItemState::New;
};

// An entry passed over or refused, and why.
struct TInstallNote {
    std::size_t Source = 0;
    std::string Entry;  // UTF-8, as the source names it; empty for the source as a whole
    std::string Why;
};

// What an install would do, checked whole before anything is written: the preview that a
// window shows, the dry run's output, and what the install carries out.
struct TInstallPlan {
    std::vector<std::string> Sources;  // as the player named them (UTF-8)
    std::vector<TInstallItem> Items;
    std::vector<TInstallNote> PassedOver;
    std::vector<TInstallNote> Refused;  // any refusal: nothing is installed
};

using TInstallSources = std::vector<std::unique_ptr<InstallSource>>;

// Finds the add-ons of every source and checks everything an install needs before writing:
// the entries' names and kinds, what each add-on is, that its reader accepts it as the
// start-up would, that the catalogue's limits hold afterwards, that nothing would be
// overwritten (unless `replace`), and that every target lies inside the game folder. Reads
// the game folder only.
TInstallPlan PlanInstall(const std::string& gameFolder, TInstallSources& sources, bool replace);

// Opens each path as a source; one that cannot be opened stays empty and is refused by
// PlanInstall with the reason.
struct TOpenedSources {
    TInstallSources Sources;
    std::vector<std::string> Names;
    std::vector<std::string> Failures;  // per source; empty where it opened
};
TOpenedSources OpenInstallSources(const std::vector<std::string>& utf8Paths);
TInstallPlan PlanInstall(const std::string& gameFolder, TOpenedSources& opened, bool replace);

// "AddOns\Sceneries\Alps" and the like in the player's words: "scenery", "car" ...
const char* AddonKindName(TAddonKind kind);

}  // namespace zr9
