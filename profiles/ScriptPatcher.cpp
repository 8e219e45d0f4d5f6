#include "profiles/ScriptPatcher.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/PathText.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {
std::filesystem::path ScriptPath(const TState& state) {
    return ResolveInGame(state, kScriptFile);
}
}  // namespace

TScript ReadScript(const TState& state) {
    const std::filesystem::path path = ScriptPath(state);
    return SplitScriptLines(ReadWholeFile(path), PathToUtf8(path));
}

TPatchedScript PatchScript(const TState& state, const TScript& script, const TScriptPatch& patch) {
    return PatchScriptLines(script, patch, PathToUtf8(ScriptPath(state)));
}

}  // namespace zr9
