#pragma once

#include "profiles/ScriptRecords.h"
#include "profiles/ScriptText.h"
#include "state/State.h"

namespace zr9 {

// The save's three steps on the menu script: ReadScript, BuildScriptPatch (ScriptBlocks.h),
// WriteScript. Every check is made before the file is touched.

// Reads "FrontEnd\Runtime.fxp" of the game folder into its lines.
TScript ReadScript(const TState& state);

// The script as WriteScript would write it, and what that changes, with nothing written: for
// a dry run.
TPatchedScript PatchScript(const TState& state, const TScript& script, const TScriptPatch& patch);

// Writes the script's lines back with the blocks of an earlier save dropped and `patch`'s
// blocks inserted, replacing "FrontEnd\Runtime.fxp" whole: any error leaves the file as it
// was. Returns what changed.
TScriptChanges WriteScript(const TState& state, const TScript& script, const TScriptPatch& patch);

}  // namespace zr9
