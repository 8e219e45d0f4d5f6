#include "app/Startup.h"

#include "addons/CarScan.h"
#include "addons/MissionScan.h"
#include "addons/SceneryScan.h"
#include "app/Settings.h"
#include "common/Error.h"
#include "ds/BlockFile.h"
#include "ds/DatabaseLayout.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/TemporaryFile.h"
#include "profiles/CareerFile.h"
#include "profiles/ProfileScan.h"

namespace zr9 {

namespace {

constexpr char kFrontEndFolder[] = "FrontEnd";
constexpr char kDatabaseBackup[] = "FrontEnd\\ZR9.bak";
constexpr char kScript[] = "FrontEnd\\Runtime.fxp";
constexpr char kScriptBackup[] = "FrontEnd\\Runtime.bak";
constexpr char kDevMarker[] = "brask.dev";

// The game folder: the start folder, or with the development marker the development game
// folder, which a relative name gives from the start folder, wherever the process runs.
std::filesystem::path GameFolderPath(const std::filesystem::path& startFolder,
                                     const TStartupSettings& settings) {
    const std::filesystem::path start = EnterableFolder(startFolder, "the start folder");
    if (!FileExists(ResolveGamePath(start, kDevMarker))) {
        return start;
    }
    return EnterableFolder(start / settings.DevGameFolder, "the development game folder");
}

// What an interrupted run left in the folders the tool writes: the game folder (settings),
// "FrontEnd" (database, script, backups) and the profile folders (careers).
void RemoveLeftovers(const std::filesystem::path& gameFolder) {
    RemoveStaleTemporaryFiles(gameFolder);
    RemoveStaleTemporaryFiles(ResolveGamePath(gameFolder, kFrontEndFolder));
    const std::filesystem::path saves = ResolveGamePath(gameFolder, kSavesFolder);
    if (FolderExists(saves)) {
        for (const TFolderEntry& entry : ListFolder(saves)) {
            if (entry.IsFolder) {
                RemoveStaleTemporaryFiles(entry.Path);
            }
        }
    }
}

// The backup keeps the file as it was before the tool first changed it: made once, never
// overwritten. It is the player's only way back to the game's own file, so a backup that
// should be there and is not is reported; the start-up goes on. A file too large to be the
// game's own stops the start-up before it is copied.
void BackUpOnce(View& view, const std::filesystem::path& gameFolder, const std::string& file,
                const std::string& backup) {
    const auto original = ResolveGamePath(gameFolder, file);
    if (!FileExists(original)) {
        return;
    }
    CheckFileSize(original);
    const auto copy = ResolveGamePath(gameFolder, backup);
    std::optional<std::string> failure;
    if (PathExists(copy)) {
        failure = WhyNotReadable(copy);
    } else {
        try {
            CopyFileNoOverwrite(original, copy);
        } catch (const Error& error) {
            failure = Utf8ToCp1252Lossy(error.what());
        }
    }
    if (failure) {
        view.ShowScanMessage("The backup \"" + backup + "\" of \"" + file +
                                 "\" was not made: " + *failure + ". Keep a copy of \"" + file +
                                 "\" yourself before you save.",
                             "Warning");
    }
}

// A database that lacks what the tool reads, or is damaged before it, ends the start-up with
// one message; one damaged later is used as far as it was read, and never written back.
void LoadGameDatabase(TState& state, View& view, const std::filesystem::path& path) {
    LoadDatabase(state.Database, path);
    CheckDatabaseLayout(state.Database);
    if (state.Database.ReadStopped) {
        view.ShowScanMessage("\"" + std::string(kDatabaseFile) +
                                 "\" is damaged: a value of unknown kind "
                                 "stands at byte " +
                                 std::to_string(state.Database.ReadStopped->Offset) +
                                 ". Only the part before it was read, and the file will not be "
                                 "written back.",
                             "Warning");
    }
}

}  // namespace

bool RunStartup(TState& state, View& view, const std::filesystem::path& startFolder,
                const TStartupSettings& settings) {
    view.HideMainWindow();
    view.SetMainCaption(kMainCaption);
    view.ShowSplash(kVersionText);
    const FolderListings listings;
    try {
        state.GameFolder = MakeGameFolder(PathToUtf8(GameFolderPath(startFolder, settings)));
        const std::filesystem::path gameFolder = PathFromUtf8(state.GameFolder);
        RemoveLeftovers(gameFolder);
        BackUpOnce(view, gameFolder, kDatabaseFile, kDatabaseBackup);
        BackUpOnce(view, gameFolder, kScript, kScriptBackup);
        view.SetScriptOptionGroupVisible(FileExists(ResolveGamePath(gameFolder, kScript)));

        // Anything standing under the database's name is loaded, so that a folder or a FIFO
        // there is reported as what it is rather than as a missing database.
        const auto database = ResolveGamePath(gameFolder, kDatabaseFile);
        if (!PathExists(database)) {
            view.CloseSplash();
            view.WarnAndClose(
                "\"" + std::string(kDatabaseFile) + "\" not found. Run ZR9Manager from ZR9 folder!",
                "Warning");
            return false;
        }
        LoadGameDatabase(state, view, database);
        view.SetScanPhase("Scanning: Profiles ...");
        ScanProfiles(state, view);
        view.SetScanPhase("Scanning: Cars ...");
        ScanCars(state, view);
        view.SetScanPhase("Scanning: Sceneries ...");
        ScanSceneries(state, view);
        view.SetScanPhase("Scanning: Missions ...");
        ScanMissions(state, view);
        // The saved selection marks lines of the lists the scans filled.
        LoadSettings(state, view);
    } catch (...) {
        view.CloseSplash();
        view.ShowError(CurrentError());
        return false;
    }
    view.CloseSplash();
    view.ShowMainWindow();
    state.StartupCompleted = !state.CloseRequested;
    return true;
}

}  // namespace zr9
