#pragma once

#include <cstdint>
#include <string>

#include "addons/CarRecords.h"
#include "addons/MissionRecords.h"
#include "addons/SceneryRecords.h"
#include "common/OneBased.h"
#include "ds/DsModel.h"
#include "platform/FileSystem.h"
#include "profiles/ProfileRecords.h"

namespace zr9 {

// Everything the tool knows while it runs: the game folder, the database, the careers and
// the catalogue, filled at start-up. Procedures take it by reference, so every test starts
// from a fresh state.
struct TState {
    std::string GameFolder;  // native, ending in one separator
    // Set when the start-up ran to its end and nothing asked the tool to close: only then may
    // the settings and the game's files be written.
    bool StartupCompleted = false;
    // A malformed car file asked the tool to close once the start-up is over.
    bool CloseRequested = false;
    TDsDatabase Database;

    OneBased<TProfile> Profiles{kMaxProfiles};
    std::int32_t ProfileCount = 0;
    OneBased<TCareer> Careers{kMaxProfiles};
    // The career files as they were when Careers were read from them: a save reads a career
    // again when the game has written it since.
    OneBased<TFileStamp> CareerStamps{kMaxProfiles};

    OneBased<TCar> Cars{kMaxCars};
    std::int32_t CarCount = 0;

    OneBased<TScenery> Sceneries{kMaxSceneries};
    std::int32_t SceneryCount = 0;

    OneBased<TMission> Missions{kMaxMissions};
    std::int32_t MissionCount = 0;
};

}  // namespace zr9
