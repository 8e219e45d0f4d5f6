// Any bytes given to the settings reader either apply a selection or fail with the tool's own
// error; every flag ends selected or clear, and the file saved from the result reads back to
// the very same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/SettingsText.h"
#include "common/Error.h"

namespace {

// Keys that differ only in letter case or blanks, one beyond ASCII, one named like an option.
// The state is large, so it is made once and cleared for each input.
zr9::TState& Catalogue() {
    static const std::unique_ptr<zr9::TState> state = [] {
        auto made = std::make_unique<zr9::TState>();
        for (const char* name : {"Player1", "player1", "SceneryBG"}) {
            made->Profiles[++made->ProfileCount].Name = name;
        }
        for (const char* folder : {"Highlands", " Highlands", "Fj\xE4ll"}) {
            made->Sceneries[++made->SceneryCount].Folder = folder;
        }
        for (const char* file : {"Dune Run.MIS", "Dune Run.mis"}) {
            made->Missions[++made->MissionCount].FileName = file;
        }
        return made;
    }();
    return *state;
}

template <typename Record>
void Clear(zr9::OneBased<Record>& records, std::int32_t count) {
    for (std::int32_t i = 1; i <= count; ++i) {
        records[i].Selected = 0;
    }
}

// Nothing selected, the options as the window opens.
zr9::TState& FreshCatalogue() {
    zr9::TState& state = Catalogue();
    Clear(state.Profiles, state.ProfileCount);
    Clear(state.Sceneries, state.SceneryCount);
    Clear(state.Missions, state.MissionCount);
    state.Options = {};
    return state;
}

template <typename Record>
void CheckFlags(const zr9::OneBased<Record>& records, std::int32_t count) {
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int32_t flag = records[i].Selected;
        if (flag != 0 && flag != zr9::kSelectedFlag) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zr9::TState& state = FreshCatalogue();
    try {
        zr9::ApplySettings(bytes, "fuzz", state);
    } catch (const zr9::Error&) {
        return 0;
    }
    CheckFlags(state.Profiles, state.ProfileCount);
    CheckFlags(state.Sceneries, state.SceneryCount);
    CheckFlags(state.Missions, state.MissionCount);

    const std::string saved = zr9::SettingsText(state);
    zr9::ApplySettings(saved, "fuzz", FreshCatalogue());
    if (zr9::SettingsText(state) != saved) {
        std::abort();
    }
    return 0;
}
