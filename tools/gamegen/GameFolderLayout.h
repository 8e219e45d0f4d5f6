#pragma once

#include <string_view>

namespace zr9::gamegen {

// Where things stand in a generated game folder: paths relative to the folder, with '/'
// between components. Names with letters beyond ASCII are UTF-8 on disk.

inline constexpr std::string_view kDatabaseFile = "FrontEnd/zr9.ds";
inline constexpr std::string_view kScriptFile = "FrontEnd/Runtime.fxp";
inline constexpr std::string_view kSavesFolder = "ZR9-Saves";
inline constexpr std::string_view kSceneriesFolder = "AddOns/Sceneries";
inline constexpr std::string_view kSceneryFile = "EditScenery.sc2";
inline constexpr std::string_view kCarsFolder = "AddOns/autos";
inline constexpr std::string_view kCarFile = "EditCar.car";
inline constexpr std::string_view kMissionsFolder = "AddOns/Missions";

// Entries beside the add-ons and profiles that the scans pass over.
inline constexpr std::string_view kProfileWithoutCareer = "Neues Profil";  // in kSavesFolder
inline constexpr std::string_view kSavesStrayFile = "profiles.ini";
inline constexpr std::string_view kSceneryWithoutFile = "Unfinished Works";  // a folder
inline constexpr std::string_view kSceneriesStrayFile = "install.txt";
inline constexpr std::string_view kCarWithoutFile = "Spare Parts";  // a folder
inline constexpr std::string_view kMissionNotes = "notes.txt";
inline constexpr std::string_view kFolderNamedLikeMission = "Old Missions.MIS";

// The scenery folder of the SceneryFolderName fault, with a valid scenery file in it.
inline constexpr std::string_view kUnholdableSceneryFolder = "Dust?Bowl";

}  // namespace zr9::gamegen
