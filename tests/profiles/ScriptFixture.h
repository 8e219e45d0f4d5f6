#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "profiles/ScriptRecords.h"
#include "state/State.h"

namespace zr9::test {

// An add-on scenery as the script patcher sees it: its number, folder, whether it is
// selected, and the Waypoint byte of each of its tracks.
struct TScriptScenery {
    std::int32_t Number = 0;
    std::string Folder;
    bool Selected = false;
    std::vector<std::uint8_t> Waypoints;
};

// Puts the sceneries into the catalogue; the highest number becomes SceneryCount.
inline void AddSceneries(TState& state, const std::vector<TScriptScenery>& sceneries) {
    for (const TScriptScenery& s : sceneries) {
        TScenery& scenery = state.Sceneries[s.Number];
        scenery.Folder = s.Folder;
        scenery.Selected = s.Selected ? -1 : 0;
        scenery.TrackCount = static_cast<std::int32_t>(s.Waypoints.size());
        for (std::size_t t = 0; t < s.Waypoints.size(); ++t) {
            scenery.Tracks[static_cast<std::int64_t>(t) + 1].Waypoint = s.Waypoints[t];
        }
        state.SceneryCount = std::max(state.SceneryCount, s.Number);
    }
}

// The three options of the menu script.
struct TScriptOptions {
    bool SceneryBG = false;
    bool WriteKM = false;
    bool Stats = false;
};

inline void SetScriptOptions(TState& state, const TScriptOptions& options) {
    state.Options.SceneryBG = options.SceneryBG;
    state.Options.WriteKM = options.WriteKM;
    state.Options.AdvancedStats = options.Stats;
}

inline std::vector<std::string> LinesOf(const TScriptBlock& block) {
    std::vector<std::string> lines;
    for (std::int64_t n = 1; n <= block.LineCount; ++n) {
        lines.push_back(block.Lines[n]);
    }
    return lines;
}

inline std::vector<std::string> LinesOf(const TScript& script) {
    std::vector<std::string> lines;
    for (std::int64_t n = 1; n <= script.ScriptLineCount; ++n) {
        lines.push_back(script.ScriptLines[n]);
    }
    return lines;
}

// Lines as the tool writes them: each ended with CR LF.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

}  // namespace zr9::test
