// Any bytes given to the menu script patcher either fail with the tool's own error or give a
// script that, patched again with the same choice, stays byte for byte the same: the second
// save drops exactly the blocks the first inserted and inserts them at the same places. The
// first byte chooses the options and the selected sceneries, the rest is the script.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/Error.h"
#include "profiles/ScriptBlocks.h"
#include "profiles/ScriptText.h"
#include "state/State.h"

namespace {

constexpr std::int32_t kSceneryNumbers[] = {1, 2, 3, 4, 100};

// Five add-on sceneries with normal, waypoint and unknown tracks; scenery 100 is named "**".
zr9::TState& Catalogue() {
    static zr9::TState& state = []() -> zr9::TState& {
        auto* made = new zr9::TState;
        for (std::int32_t i = 1; i <= 100; ++i) {
            made->Sceneries[i].Folder = "S" + std::to_string(i);
        }
        for (const std::int32_t i : kSceneryNumbers) {
            zr9::TScenery& scenery = made->Sceneries[i];
            scenery.TrackCount = i % 5 + 1;
            for (std::int32_t t = 1; t <= scenery.TrackCount; ++t) {
                scenery.Tracks[t].Waypoint = static_cast<std::uint8_t>(t % 3);
            }
        }
        made->SceneryCount = 100;
        return *made;
    }();
    return state;
}

zr9::TScriptPatch BuildPatch(std::uint8_t choice) {
    zr9::TState& state = Catalogue();
    state.Options.SceneryBG = (choice & 1) != 0;
    state.Options.WriteKM = (choice & 2) != 0;
    state.Options.AdvancedStats = (choice & 4) != 0;
    for (int bit = 0; bit < 5; ++bit) {
        state.Sceneries[kSceneryNumbers[bit]].Selected = (choice >> (3 + bit)) & 1 ? -1 : 0;
    }
    return zr9::BuildScriptPatch(state);
}

// Built once per choice: the fuzzer's time goes to the script.
const zr9::TScriptPatch& PatchFor(std::uint8_t choice) {
    static std::array<std::unique_ptr<zr9::TScriptPatch>, 256> built;
    if (!built[choice]) {
        built[choice] = std::make_unique<zr9::TScriptPatch>(BuildPatch(choice));
    }
    return *built[choice];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view script(reinterpret_cast<const char*>(data) + 1, size - 1);
    const zr9::TScriptPatch& patch = PatchFor(data[0]);
    zr9::TPatchedScript first;
    try {
        first = zr9::PatchScriptLines(zr9::SplitScriptLines(script, "fuzz"), patch, "fuzz");
    } catch (const zr9::Error&) {
        return 0;
    }
    // The tool's own output never fails to patch again.
    const zr9::TPatchedScript second =
        zr9::PatchScriptLines(zr9::SplitScriptLines(first.Bytes, "fuzz"), patch, "fuzz");
    if (second.Bytes != first.Bytes || second.Changes.Removed != first.Changes.Inserted ||
        second.Changes.Inserted != first.Changes.Inserted) {
        std::abort();
    }
    return 0;
}
