#pragma once

// The game's files and folders as the game names them, relative to the game folder ("\"
// between folders, letters in any case on the disk), and the tool's own files beside them.


namespace zr9 {

// The game itself, which "Save && Run ZR9" starts.
inline constexpr char kGameProgram[] = "ZR9_PC.exe";

inline constexpr char kFrontEndFolder[] = "FrontEnd";
// The database as the start-up reads it, and as a save reports writing it.
inline constexpr char kDatabaseFile[] = "FrontEnd\\zr9.ds";
inline constexpr char kDatabaseSaveName[] = "FrontEnd\\ZR9.ds";
inline constexpr char kDatabaseBackup[] = "FrontEnd\\ZR9.bak";
inline constexpr char kScriptFile[] = "FrontEnd\\Runtime.fxp";
inline constexpr char kScriptBackup[] = "FrontEnd\\Runtime.bak";

// A profile is a folder of "ZR9-Saves" that holds a career file.
inline constexpr char kSavesFolder[] = "ZR9-Saves";
inline constexpr char kCareerFileName[] = "career.zrc";
// The scratch name of earlier versions, which wrote a new career there first.
inline constexpr char kLeftoverCareerName[] = "Career.new";
// The tool's own file beside a career: which add-on each of its add-on rows belongs to, and
// the rows of add-ons that are not in the career now.
inline constexpr char kAddonRowsFileName[] = "ZR9Man.rows";

inline constexpr char kCarsFolder[] = "AddOns\\autos";
inline constexpr char kCarFile[] = "EditCar.car";
inline constexpr char kSceneriesFolder[] = "AddOns\\Sceneries";
inline constexpr char kSceneryFile[] = "EditScenery.sc2";
inline constexpr char kMissionFolder[] = "AddOns\\Missions";

// The tool's own: the choices it remembers, and the lock of the one run that writes.
inline constexpr char kSettingsFileName[] = "ZR9Man.ini";
inline constexpr char kLockFileName[] = "ZR9Man.lock";
// Where the tool keeps what it replaced or removed, and the record of each install.
inline constexpr char kBackupsFolder[] = "ZR9Man-Backups";
inline constexpr char kReplacedFolder[] = "ZR9Man-Backups\\Replaced";
inline constexpr char kRemovedFolder[] = "ZR9Man-Backups\\Removed";
inline constexpr char kInstallRecordsFolder[] = "ZR9Man-Backups\\Installs";
// An install extracts here first, and its record stands here until the install is complete.
inline constexpr char kInstallScratchFolder[] = "ZR9Man-Install.tmp";
inline constexpr char kPendingRecordName[] = "record.txt";

}  // namespace zr9
