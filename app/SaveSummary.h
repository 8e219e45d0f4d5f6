#pragma once

#include <string>
#include <vector>

#include "app/SavePlan.h"
#include "state/State.h"

namespace zr9 {

// An add-on scenery or mission as the player knows it: its name and where it lies (the
// scenery's folder, the mission's file). Folder is empty for rows of the database that no add-on
// of the catalogue fits any more.
struct TAddonNamed {
    std::string Name;    // Windows-1252, as the catalogue and the database hold it
    std::string Folder;  // Windows-1252
};

// A script option the save turns on or off (from what the menu script holds now).
struct TOptionSwitch {
    std::string Option;  // as in the settings: "AdvancedStats"
    bool On = false;
};

// What the save does with the add-on rows of one selected profile's career, add-on by add-on.
struct TCareerRowsSummary {
    int Number = 0;  // the profile's
    std::string Profile;
    std::vector<std::string> Kept;     // progress carried over (or given back from the store)
    std::vector<std::string> Added;    // new rows
    std::vector<std::string> Dropped;  // out of the career, kept in the tool's store
    std::string SkippedBecause;        // not empty: the career is left alone
};

// A save told in the player's terms, made from the plan the save carries out.
struct TSaveSummary {
    std::vector<TAddonNamed> SceneriesIn;
    std::vector<TAddonNamed> SceneriesOut;
    std::vector<TAddonNamed> MissionsIn;
    std::vector<TAddonNamed> MissionsOut;
    std::vector<TOptionSwitch> Options;
    std::vector<TCareerRowsSummary> Careers;  // in profile order
    // As the game names them ("FrontEnd\ZR9.ds"), in the order the save goes through them.
    std::vector<std::string> Changing;
    std::vector<std::string> Backups;
    std::vector<std::string> Unchanged;
};

// The summary of `plan`, made for `state` before the save changes it.
TSaveSummary SummaryOf(const TState& state, const TSavePlan& plan);

}  // namespace zr9
