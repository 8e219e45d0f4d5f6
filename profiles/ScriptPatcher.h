#pragma once

#include "profiles/ScriptRecords.h"
#include "profiles/ScriptText.h"
#include "state/State.h"

namespace zr9 {

// The save's steps on the menu script: ReadScript, BuildScriptPatch (ScriptBlocks.h) and
// PatchScript, all before the save writes anything; the save then replaces the file whole.

// Reads "FrontEnd\Runtime.fxp" of the game folder into its lines.
TScript ReadScript(const TState& state);

// The script's lines with the blocks of an earlier save dropped and `patch`'s blocks inserted,
// as the save writes them, and what that changes.
TPatchedScript PatchScript(const TState& state, const TScript& script, const TScriptPatch& patch);

}  // namespace zr9
