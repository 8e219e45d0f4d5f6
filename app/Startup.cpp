#include "app/Startup.h"

#include "addons/CarScan.h"
#include "addons/MissionScan.h"
#include "addons/SceneryScan.h"
#include "app/AddonFreshness.h"
#include "app/CatalogueLists.h"
#include "app/GameFolderOwner.h"
#include "app/SelectionHandlers.h"
#include "app/Settings.h"
#include "app/SplashReport.h"
#include "common/Error.h"
#include "common/GameFiles.h"
#include "ds/BlockFile.h"
#include "ds/DatabaseLayout.h"
#include "install/AddonInstall.h"
#include "install/FoundAddons.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/TemporaryFile.h"
#include "platform/WriteTarget.h"
#include "profiles/CareerFile.h"
#include "profiles/ProfileScan.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace {

constexpr char kDevMarker[] = "brask.dev";

// Removes what an interrupted run left in `folder`, when it is a folder inside the game
// folder: a link may lead anywhere.
void RemoveLeftoversIn(const std::filesystem::path& gameFolder, const std::filesystem::path& folder,
                       FolderListings& listings) {
    if (!FolderExists(folder)) {
        return;
    }
    try {
        if (RemoveStaleTemporaryFiles(WriteTargetInside(gameFolder, folder))) {
            listings.Changed(folder);
        }
    } catch (const Error&) {
        // a folder elsewhere is not the tool's to clean
    }
}

// What an interrupted run left in the folders the tool writes: the game folder (settings),
// "FrontEnd" (database, script, backups) and the profile folders (careers).
void RemoveLeftovers(const std::filesystem::path& gameFolder, FolderListings& listings) {
    if (RemoveStaleTemporaryFiles(gameFolder)) {
        listings.Changed(gameFolder);
    }
    RemoveLeftoversIn(gameFolder, ResolveGamePath(gameFolder, kFrontEndFolder, listings), listings);
    const std::filesystem::path saves = ResolveGamePath(gameFolder, kSavesFolder, listings);
    if (FolderExists(saves) && !IsLink(saves)) {
        for (const TFolderEntry& entry : ListFolder(saves)) {
            RemoveLeftoversIn(gameFolder, entry.Path, listings);
        }
    }
}

// The backup keeps the file as it was before the tool first changed it: made once, never
// overwritten. It is the player's only way back to the game's own file, so a backup that
// should be there and is not is reported; the start-up goes on. A file too large to be the
// game's own stops the start-up before it is copied.
void BackUpOnce(View& view, const std::filesystem::path& gameFolder, const std::string& file,
                const std::string& backup, FolderListings& listings) {
    const auto original = ResolveGamePath(gameFolder, file, listings);
    if (!FileExists(original)) {
        return;
    }
    CheckFileSize(original);
    const auto copy = ResolveGamePath(gameFolder, backup, listings);
    std::optional<std::string> failure;
    if (PathExists(copy)) {
        failure = WhyNotReadable(copy);
    } else {
        try {
            // Told before the copy, which may leave a part behind when it fails.
            listings.Changed(copy.parent_path());
            CopyFileNoOverwrite(original, WriteTargetInside(gameFolder, copy));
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

// The start-up's writes, while it holds the game folder's lock. A run that holds it now
// has made the backups itself, and its temporary files are not stale. In a folder that takes
// no lock file nothing is cleaned, and the backups are tried all the same: their messages say
// what the folder refuses. A folder without the game's files to back up is no game folder (a
// typo in the folder's name, say): it gets nothing, not even the lock file. Each write tells
// the start-up's listings of the folder it changed; the lock file need not be told, as it is
// found by its own name only, never looked up as one of the game's.
void BackUpAndClean(View& view, const std::filesystem::path& gameFolder, FolderListings& listings) {
    if (!PathExists(ResolveGamePath(gameFolder, kDatabaseFile, listings)) &&
        !PathExists(ResolveGamePath(gameFolder, kScriptFile, listings))) {
        return;
    }
    std::optional<GameFolderLock> lock;
    try {
        lock = GameFolderLock::TryTake(gameFolder, std::chrono::milliseconds(0));
        if (!lock) {
            return;
        }
        RemoveLeftovers(gameFolder, listings);
        if (const auto recovered =
                RecoverInterruptedInstall(MakeGameFolder(PathToUtf8(gameFolder)), listings)) {
            view.ShowScanMessage(*recovered, "Information");
        }
    } catch (const Error&) {
        // the backups below tell what the folder refuses
    }
    BackUpOnce(view, gameFolder, kDatabaseFile, kDatabaseBackup, listings);
    BackUpOnce(view, gameFolder, kScriptFile, kScriptBackup, listings);
}

// A start-up that an add-on's file stopped says how to take the add-on out.
Error WithRemovalHint(const Error& error, const std::string& gameFolder) {
    if (error.File().empty() || gameFolder.empty()) {
        return error;
    }
    const auto addon = AddonOfFile(gameFolder, error.File());
    if (!addon) {
        return error;
    }
    return Error(std::string(error.what()) + ". To take it out: " + UninstallCommand(*addon));
}

// The game's own files that stand twice in the same folder, in two letter cases: the game sees
// one of them, and the tool reads and writes the one it found first.
void ReportOtherSpellings(View& view, const TState& state) {
    std::vector<std::string> files = {kDatabaseFile, kScriptFile, kSettingsFileName};
    for (int n = 1; n <= state.ProfileCount; ++n) {
        files.push_back(CareerGameName(state.Profiles[n].Name));
    }
    for (const std::string& file : files) {
        const std::filesystem::path used = ResolveInGame(state, file);
        for (const std::string& other : OtherSpellings(used)) {
            const std::string folder = file.substr(0, file.rfind('\\') + 1);
            view.ShowScanMessage("\"" + folder + Utf8ToCp1252Lossy(other) +
                                     "\" passed over: Windows cannot hold it beside \"" + folder +
                                     Utf8ToCp1252Lossy(PathToUtf8(used.filename())) +
                                     "\", which ZR9 Manager reads and writes",
                                 "Warning");
        }
    }
}

// The game folder for `startFolder`, with the start folder looked into through `listings`.
std::filesystem::path FindGameFolder(const std::filesystem::path& startFolder,
                                     const TStartupSettings& settings, FolderListings& listings) {
    const std::filesystem::path start = EnterableFolder(startFolder, "the start folder");
    if (!FileExists(ResolveGamePath(start, kDevMarker, listings))) {
        return start;
    }
    // A relative development game folder is taken from the start folder, wherever the
    // process runs.
    return EnterableFolder(start / settings.DevGameFolder, "the development game folder");
}

}  // namespace

bool HoldsGameDatabase(const std::filesystem::path& gameFolder) {
    return PathExists(ResolveGamePath(gameFolder, kDatabaseFile));
}

std::filesystem::path FindGameFolder(const std::filesystem::path& startFolder,
                                     const TStartupSettings& settings) {
    FolderListings listings;
    return FindGameFolder(startFolder, settings, listings);
}

bool RunStartup(TState& state, View& view, const std::filesystem::path& startFolder,
                const TStartupSettings& settings, TStartupWrites writes) {
    view.HideMainWindow();
    view.SetMainCaption(kMainCaption);
    view.ShowSplash(kVersionText);
    // The start-up looks up thousands of names in the same few folders: each is listed once.
    FolderListings listings;
    try {
        const std::filesystem::path found = FindGameFolder(startFolder, settings, listings);
        ActAsGameFolderOwner(found);
        state.GameFolder = MakeGameFolder(PathToUtf8(found));
        const std::filesystem::path gameFolder = PathFromUtf8(state.GameFolder);
        if (writes == TStartupWrites::BackupsAndCleanup) {
            BackUpAndClean(view, gameFolder, listings);
        }
        // From here on the start-up only reads, also where the scans look names up.
        const LentFolderListings reading(state, listings);
        view.SetScriptOptionGroupVisible(FileExists(ResolveGamePath(gameFolder, kScriptFile)));

        // Anything standing under the database's name is loaded, so that a folder or a FIFO
        // there is reported as what it is rather than as a missing database.
        const auto database = ResolveGamePath(gameFolder, kDatabaseFile);
        if (!HoldsGameDatabase(gameFolder)) {
            view.CloseSplash();
            view.WarnAndClose(
                "\"" + std::string(kDatabaseFile) + "\" not found. Run ZR9Manager from ZR9 folder!",
                "Warning");
            return false;
        }
        LoadGameDatabase(state, view, database);
        SplashReport report(view);
        report.Phase("Scanning: Profiles ...");
        ScanProfiles(state, report, settings.ReadThreads);
        report.Phase("Scanning: Cars ...");
        ScanCars(state, report, settings.ReadThreads);
        report.Phase("Scanning: Sceneries ...");
        ScanSceneries(state, report, settings.ReadThreads);
        report.Phase("Scanning: Missions ...");
        ScanMissions(state, report, settings.ReadThreads);
        ShowCatalogue(state, view);
        StampAddonFiles(state);
        ReportOtherSpellings(view, state);
        // The saved choices, shown on the lists the scans filled.
        LoadSettings(state);
        ShowChoices(state, view);
    } catch (...) {
        view.CloseSplash();
        view.ShowError(WithRemovalHint(CurrentError(), state.GameFolder));
        return false;
    }
    view.CloseSplash();
    view.ShowMainWindow();
    state.StartupCompleted = !state.CloseRequested;
    return true;
}

}  // namespace zr9
