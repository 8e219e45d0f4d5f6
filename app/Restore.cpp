#include "app/Restore.h"

#include <algorithm>

#include "app/BackupList.h"
#include "app/SavedFiles.h"
#include "app/SettingsText.h"
#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "profiles/AddonRowCarry.h"
#include "profiles/BackupNames.h"
#include "profiles/CareerFile.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

Error Refused(const std::string& why, const fs::path& file) {
    return Error("Backup not restored").WithDetail(why).InFile(PathToUtf8(file));
}

// The backup `backupName` of `kind`, checked and read.
std::string CheckedBackup(const TState& state, TBackupKind kind, const fs::path& path,
                          const std::string& backupName) {
    if (!PathExists(path)) {
        throw Refused("it is missing", path);
    }
    if (const auto why = WhyNotWhole(kind, state, path, backupName)) {
        throw Refused("it does not read whole: " + *why, path);
    }
    return ReadWholeFile(path);
}

// A file put back from its backup: the file must be replaceable inside the game folder, and
// when it exists it is kept under the first free backup name of this moment.
TRestoredFile Restored(const TState& state, TBackupKind kind, std::string gameName,
                       const fs::path& backup, std::string backupName, std::string_view stem,
                       const TLocalDateTime& now) {
    const fs::path gameFolder = PathFromUtf8(state.GameFolder);
    TRestoredFile file;
    file.Bytes = CheckedBackup(state, kind, backup, backupName);
    file.Path = ReplaceableFileInside(gameFolder, ResolveGamePath(gameFolder, gameName));
    file.GameName = std::move(gameName);
    file.FromGameName = std::move(backupName);
    if (PathExists(file.Path)) {
        file.KeptAs = ChooseStampedBackup(state, file.Path.parent_path(), stem, file.Path, now);
    }
    if (!file.KeptAs.empty()) {
        const std::string folder = file.GameName.substr(0, file.GameName.rfind('\\') + 1);
        file.KeptAsGameName = folder + Utf8ToCp1252Lossy(PathToUtf8(file.KeptAs.filename()));
    }
    return file;
}

int ProfileNumber(const TState& state, const std::string& profile) {
    for (int n = 1; n <= state.ProfileCount; ++n) {
        if (state.Profiles[n].Name == profile) {
            return n;
        }
    }
    // The folders without a career are no profiles.
    throw Error("Unknown profile")
        .WithDetail("no profile folder \"" + Cp1252ToUtf8(profile) + "\" holds a career")
        .InFile(PathToUtf8(ResolveGamePath(state.GameFolder, kSavesFolder)));
}

// The backup a player named: a name in the profile's folder, or a path that leads there.
fs::path NamedCareerBackup(const fs::path& profileFolder, const std::string& named) {
    const fs::path given = PathFromUtf8(named);
    const fs::path folder = given.has_parent_path() ? given.parent_path() : profileFolder;
    std::error_code error;
    if (!fs::equivalent(folder, profileFolder, error)) {
        throw Refused(
            "it is not in the folder of the career it would replace, " + PathToUtf8(profileFolder),
            given);
    }
    const std::string name = Utf8ToCp1252Lossy(PathToUtf8(given.filename()));
    if (!ParseStampedBackupName(kCareerBackupStem, name)) {
        throw Refused("ZR9 Manager gives its career backups names such as \"" +
                          StampedBackupName(kCareerBackupStem, {2008, 12, 20, 14, 5, 9}) +
                          "\"; it restores no other file",
                      given);
    }
    return ResolveGamePath(profileFolder, name);
}

// Where the backup a player named lies: a full path as it is, a game path under the game
// folder, a bare name in "FrontEnd".
fs::path NamedFrontEndBackup(const std::string& gameFolder, const std::string& named) {
    if (PathFromUtf8(named).is_absolute()) {
        return PathFromUtf8(named);
    }
    std::string gameName = Utf8ToCp1252Lossy(named);
    std::replace(gameName.begin(), gameName.end(), '/', '\\');
    if (gameName.find('\\') == std::string::npos) {
        gameName = std::string(kFrontEndFolder) + "\\" + gameName;
    }
    return ResolveGamePath(gameFolder, gameName);
}

}  // namespace

TRestorePlan PlanRestoreOriginals(TState& state, const Clock& clock) {
    const TLocalDateTime now = clock.Now();
    TRestorePlan plan;
    plan.Files.push_back(Restored(state, TBackupKind::Database, kDatabaseFile,
                                  ResolveGamePath(state.GameFolder, kDatabaseBackup),
                                  kDatabaseBackup, kDatabaseBackupStem, now));
    const fs::path scriptBackup = ResolveGamePath(state.GameFolder, kScriptBackup);
    if (PathExists(scriptBackup) || PathExists(ResolveGamePath(state.GameFolder, kScriptFile))) {
        plan.Files.push_back(Restored(state, TBackupKind::Script, kScriptFile, scriptBackup,
                                      kScriptBackup, kScriptBackupStem, now));
    }

    for (std::int32_t s = 1; s <= state.SceneryCount; ++s) {
        state.Sceneries[s].Selected = 0;
    }
    for (std::int32_t m = 1; m <= state.MissionCount; ++m) {
        state.Missions[m].Selected = 0;
    }
    state.Options.SceneryBG = false;
    state.Options.WriteKM = false;
    state.Options.AdvancedStats = false;

    plan.CareersFolder = FolderExists(ResolveGamePath(state.GameFolder, kSavesFolder));
    if (plan.CareersFolder) {
        // Every profile's career, checked or not: none may keep rows of add-ons the database
        // no longer has. The check marks stay as the player set them.
        // They are rebuilt as the game's own, with no car or track bought on top.
        std::vector<std::int32_t> selected;
        for (int n = 1; n <= state.ProfileCount; ++n) {
            selected.push_back(state.Profiles[n].Selected);
            state.Profiles[n].Selected = kSelectedFlag;
        }
        const bool buyAll = state.Options.BuyAllCarsTracks;
        state.Options.BuyAllCarsTracks = false;
        const auto putBack = [&] {
            for (int n = 1; n <= state.ProfileCount; ++n) {
                state.Profiles[n].Selected = selected[static_cast<std::size_t>(n - 1)];
            }
            state.Options.BuyAllCarsTracks = buyAll;
        };
        try {
            plan.Careers = PlanCareerUpdate(state, clock);
        } catch (...) {
            putBack();
            throw;
        }
        putBack();
    }
    const fs::path gameFolder = PathFromUtf8(state.GameFolder);
    plan.Settings = TPlannedFile{
        kSettingsFileName,
        ReplaceableFileInside(gameFolder, ResolveGamePath(gameFolder, kSettingsFileName)),
        SettingsText(state)};
    return plan;
}

TRestorePlan PlanRestoreCareer(TState& state, const std::string& profile,
                               const std::optional<std::string>& backup, const Clock& clock) {
    const int n = ProfileNumber(state, profile);
    const fs::path gameFolder = PathFromUtf8(state.GameFolder);
    const TLocalDateTime now = clock.Now();
    TCareerTarget target = FindCareerTarget(state, profile, now);
    const fs::path profileFolder = target.File.parent_path();

    fs::path from;
    if (backup) {
        from = NamedCareerBackup(ResolveGamePath(gameFolder, CareerGameName(profile)).parent_path(),
                                 *backup);
    } else {
        for (const TBackupEntry& entry : ListBackups(state)) {
            if (entry.Kind == TBackupKind::Career && entry.Profile == profile) {
                from = entry.Path;
                break;
            }
        }
        if (from.empty()) {
            throw Refused("the career has no backup",
                          ResolveGamePath(gameFolder, CareerGameName(profile)));
        }
    }
    const std::string fromName =
        ProfileFileGameName(profile, Utf8ToCp1252Lossy(PathToUtf8(from.filename())));

    TRestorePlan plan;
    TRestoredFile file;
    file.Bytes = CheckedBackup(state, TBackupKind::Career, from, fromName);
    file.GameName = CareerGameName(profile);
    file.Path = target.File;
    file.FromGameName = fromName;
    file.KeptAs = target.Backup;
    if (!file.KeptAs.empty()) {
        file.KeptAsGameName =
            ProfileFileGameName(profile, Utf8ToCp1252Lossy(PathToUtf8(target.Backup.filename())));
    }
    plan.Files.push_back(std::move(file));

    // The add-on rows of the career replaced go to the store, as the game last wrote them.
    const std::optional<TLoadedCareer> reloaded = CareerIfChanged(state, n);
    TRestoredRecord record{profile, std::move(target), {}, {}};
    if (FileExists(record.Target.Rows)) {
        record.Before = ReadWholeFile(record.Target.Rows);
    }
    TKnownAddonRows known =
        KnownAddonRows(reloaded ? reloaded->Career : state.Careers[n], record.Before,
                       ProfileFileGameName(profile, kAddonRowsFileName));
    record.Text =
        AddonRowRecordText({TAddonRowRecord::TState::Restored, {}, std::move(known.Rows)});
    plan.Record = std::move(record);
    return plan;
}

TRestorePlan PlanRestoreFile(TState& state, const std::string& backup, const Clock& clock) {
    const fs::path frontEnd = ResolveGamePath(state.GameFolder, kFrontEndFolder);
    const fs::path from = NamedFrontEndBackup(state.GameFolder, backup);
    std::error_code error;
    if (!fs::equivalent(from.parent_path(), frontEnd, error)) {
        throw Refused(
            "it is not in the folder of the file it would replace, " + PathToUtf8(frontEnd), from);
    }
    const std::string name = Utf8ToCp1252Lossy(PathToUtf8(from.filename()));
    const std::string fromName = std::string(kFrontEndFolder) + "\\" + name;
    TRestorePlan plan;
    if (ParseStampedBackupName(kDatabaseBackupStem, name)) {
        plan.Files.push_back(Restored(state, TBackupKind::Database, kDatabaseFile, from, fromName,
                                      kDatabaseBackupStem, clock.Now()));
    } else if (ParseStampedBackupName(kScriptBackupStem, name)) {
        plan.Files.push_back(Restored(state, TBackupKind::Script, kScriptFile, from, fromName,
                                      kScriptBackupStem, clock.Now()));
    } else {
        const TLocalDateTime example{2008, 12, 20, 14, 5, 9};
        throw Refused(
            "a restore of the originals keeps the files it replaces under names such "
            "as \"" +
                StampedBackupName(kDatabaseBackupStem, example) + "\" and \"" +
                StampedBackupName(kScriptBackupStem, example) +
                "\"; ZR9 Manager puts back no other file this way",
            from);
    }
    return plan;
}

void CarryOutRestore(TState& state, TRestorePlan& plan, TRestoreReport& report) {
    // The note of the last save no longer tells what the game's files hold: without it the
    // next start-up claims nothing.
    RemoveFile(ResolveGamePath(state.GameFolder, kSavedFilesName));
    if (plan.Record) {
        ReplaceAddonRowRecord(plan.Record->Target, plan.Record->Profile, plan.Record->Text);
    }
    try {
        for (const TRestoredFile& file : plan.Files) {
            ReplaceFile(file.Path, file.Bytes, file.KeptAs);
            if (!file.KeptAsGameName.empty()) {
                report.Kept.push_back(file.KeptAsGameName);
            }
            report.Written.push_back(file.GameName);
        }
    } catch (...) {
        if (plan.Record && report.Written.empty()) {
            try {
                ReplaceAddonRowRecord(plan.Record->Target, plan.Record->Profile,
                                      plan.Record->Before);
            } catch (...) {
                // A record of a restored career is never trusted; the first error is told.
            }
        }
        throw;
    }
    WriteCareers(state, plan.Careers, [&report](const std::string& gameName, bool written) {
        if (written) {
            report.Written.push_back(gameName);
        }
    });
    if (plan.Settings) {
        ReplaceFile(plan.Settings->Path, plan.Settings->Bytes);
        report.Written.push_back(plan.Settings->GameName);
    }
}

}  // namespace zr9
