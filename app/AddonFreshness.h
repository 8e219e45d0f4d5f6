#pragma once

#include "state/State.h"
#include "view/View.h"

namespace zr9 {

// The add-ons may change on the disk while the window is open (a scenery folder moved away, a
// mission file replaced): the save must not merge an add-on whose files are not what was read.

// Notes the stamp of each add-on scenery's and mission's file as the scans just read it.
void StampAddonFiles(TState& state);

// Whether a selected add-on scenery or mission changed or went since its file was read,
// compared by the file's identity, size and time.
bool SelectedAddonChanged(const TState& state);

// Fails, naming the first selected add-on that changed or went since it was read, so that
// nothing is saved.
void CheckSelectedAddonsUnchanged(const TState& state);

// Reads the add-on sceneries and missions again and lists them, keeping the check marks of the
// add-ons still there; the database and the careers stay as they were read.
void RescanAddons(TState& state, View& view);

}  // namespace zr9
