#include "app/Startup.h"

#include "addons/CarScan.h"
#include "addons/MissionScan.h"
#include "addons/SceneryScan.h"
#include "app/Settings.h"
#include "common/Error.h"
#include "ds/BlockFile.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "profiles/ProfileScan.h"

namespace zr9 {

namespace {

constexpr char kDatabase[] = "FrontEnd\\zr9.ds";
constexpr char kDatabaseBackup[] = "FrontEnd\\ZR9.bak";
constexpr char kScript[] = "FrontEnd\\Runtime.fxp";
constexpr char kScriptBackup[] = "FrontEnd\\Runtime.bak";
constexpr char kDevMarker[] = "brask.dev";

std::filesystem::path GameFolderPath(const std::filesystem::path& workingDirectory,
                                     const TStartupSettings& settings) {
    if (!FileExists(ResolveGamePath(workingDirectory, kDevMarker))) {
        return workingDirectory;
    }
    const std::filesystem::path devFolder = settings.DevGameFolder;
    if (!FolderExists(devFolder)) {
        throw FileNotFound()
            .WithDetail("the development game folder cannot be entered")
            .InFile(settings.DevGameFolder);
    }
    return std::filesystem::absolute(devFolder);
}

// The backup keeps the file as it was before the tool first changed it: made once, never
// overwritten; a failed copy is not reported.
void BackUpOnce(const std::filesystem::path& gameFolder, const char* file, const char* backup) {
    const auto original = ResolveGamePath(gameFolder, file);
    if (FileExists(original)) {
        CopyFileNoOverwrite(original, ResolveGamePath(gameFolder, backup));
    }
}

void LoadGameDatabase(TState& state, View& view, const std::filesystem::path& path) {
    LoadDatabase(state.Database, path);
    if (state.Database.ReadStoppedAt) {
        view.ShowScanMessage("\"" + std::string(kDatabase) +
                                 "\" is damaged: a value of unknown kind "
                                 "stands at byte " +
                                 std::to_string(*state.Database.ReadStoppedAt) +
                                 ". Only the part before it was read, and the file will not be "
                                 "written back.",
                             "Warning");
    }
}

}  // namespace

bool RunStartup(TState& state, View& view, const std::filesystem::path& workingDirectory,
                const TStartupSettings& settings) {
    view.HideMainWindow();
    view.SetMainCaption(kMainCaption);
    view.ShowSplash(kVersionText);
    try {
        state.GameFolder = MakeGameFolder(PathToUtf8(GameFolderPath(workingDirectory, settings)));
        const std::filesystem::path gameFolder = PathFromUtf8(state.GameFolder);
        BackUpOnce(gameFolder, kDatabase, kDatabaseBackup);
        BackUpOnce(gameFolder, kScript, kScriptBackup);
        view.SetScriptOptionGroupVisible(FileExists(ResolveGamePath(gameFolder, kScript)));

        const auto database = ResolveGamePath(gameFolder, kDatabase);
        if (!FileExists(database)) {
            view.CloseSplash();
            view.WarnAndClose(
                "\"" + std::string(kDatabase) + "\" not found. Run ZR9Manager from ZR9 folder!",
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
    } catch (const Error& error) {
        view.CloseSplash();
        view.ShowError(error);
        return false;
    }
    view.CloseSplash();
    view.ShowMainWindow();
    state.StartupCompleted = !state.CloseRequested;
    return true;
}

}  // namespace zr9
