#include "app/BackupList.h"

#include <algorithm>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "common/ZeroPadNumber.h"
#include "ds/BlockFile.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "profiles/CareerFile.h"
#include "profiles/CareerLayout.h"
#include "profiles/ScriptText.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

std::string GameNameIn(std::string_view folder, std::string_view name) {
    return std::string(folder) + "\\" + std::string(name);
}

TBackupEntry Entry(const TState& state, TBackupKind kind, const TFolderEntry& file,
                   std::string gameName, std::optional<TBackupStamp> stamp) {
    TBackupEntry entry{kind, std::move(gameName), {}, stamp, file.Path, 0, {}, {}};
    entry.NotWhole = WhyNotWhole(kind, state, file.Path, entry.GameName);
    try {
        const TFileStamp onDisk = StampOfFile(file.Path);
        entry.Size = onDisk.Size;
        entry.Modified = LocalTimeOfModification(onDisk.ModifiedNanoseconds);
    } catch (const Error&) {
        // A link to nothing: no size or time, and NotWhole tells why.
    }
    return entry;
}

// The stamped backups of `stem` among `files`, newest first.
std::vector<TBackupEntry> Stamped(const TState& state, TBackupKind kind,
                                  const std::vector<TFolderEntry>& files, std::string_view stem,
                                  std::string_view folder) {
    std::vector<TBackupEntry> entries;
    for (const TFolderEntry& file : files) {
        if (!file.Usable || file.IsFolder) {
            continue;
        }
        if (const auto stamp = ParseStampedBackupName(stem, file.Name)) {
            entries.push_back(Entry(state, kind, file, GameNameIn(folder, file.Name), stamp));
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const TBackupEntry& a, const TBackupEntry& b) { return a.Stamp > b.Stamp; });
    return entries;
}

std::vector<TFolderEntry> Listed(const fs::path& folder) {
    return FolderExists(folder) ? ListFolder(folder) : std::vector<TFolderEntry>{};
}

void Append(std::vector<TBackupEntry>& to, std::vector<TBackupEntry> more) {
    std::move(more.begin(), more.end(), std::back_inserter(to));
}

}  // namespace

std::string DateTimeText(const TLocalDateTime& when) {
    return ZeroPadNumber(when.Year, 4) + "-" + ZeroPadNumber(when.Month, 2) + "-" +
           ZeroPadNumber(when.Day, 2) + " " + ZeroPadNumber(when.Hour, 2) + ":" +
           ZeroPadNumber(when.Minute, 2) + ":" + ZeroPadNumber(when.Second, 2);
}

std::string BackupContents(const TBackupEntry& entry) {
    if (entry.Kind == TBackupKind::Career) {
        return "the career of profile \"" + entry.Profile + "\"";
    }
    const std::string what =
        entry.Kind == TBackupKind::Database ? "the database" : "the menu script";
    return entry.Stamp ? what + ", kept by a restore"
                       : what + " before ZR9 Manager first changed it";
}

std::optional<std::string> WhyNotWhole(TBackupKind kind, const TState& state, const fs::path& path,
                                       const std::string& gameName) {
    try {
        WriteTargetInside(PathFromUtf8(state.GameFolder), path);
        if (const auto why = WhyNotReadable(path)) {
            return *why;
        }
        std::string bytes = ReadWholeFile(path);
        if (kind == TBackupKind::Script) {
            SplitScriptLines(bytes, gameName);
            return std::nullopt;
        }
        TDsDatabase read;
        ReadBlockFile(std::move(bytes), gameName,
                      kind == TBackupKind::Career ? kCareerRoom : kDatabaseRoom, read);
        if (kind == TBackupKind::Career) {
            return CareerShortfall(read);
        }
        RefuseWritingBackReadInPart(read, gameName);
        return std::nullopt;
    } catch (const Error& error) {
        return error.Detail().empty() ? error.Text() : error.Text() + ": " + error.Detail();
    }
}

std::vector<TBackupEntry> ListBackups(const TState& state) {
    std::vector<TBackupEntry> backups;
    const fs::path frontEnd = ResolveGamePath(state.GameFolder, kFrontEndFolder);
    const std::vector<TFolderEntry> files = Listed(frontEnd);
    for (const auto& [kind, oneTime] : {std::pair{TBackupKind::Database, kDatabaseBackup},
                                        std::pair{TBackupKind::Script, kScriptBackup}}) {
        const fs::path path = ResolveGamePath(state.GameFolder, oneTime);
        if (PathExists(path)) {
            backups.push_back(Entry(state, kind, {{}, {}, path, false, true, true}, oneTime, {}));
        }
    }
    Append(backups,
           Stamped(state, TBackupKind::Database, files, kDatabaseBackupStem, kFrontEndFolder));
    Append(backups, Stamped(state, TBackupKind::Script, files, kScriptBackupStem, kFrontEndFolder));
    for (std::int32_t n = 1; n <= state.ProfileCount; ++n) {
        const std::string& name = state.Profiles[n].Name;
        const std::string folder = std::string(kSavesFolder) + "\\" + name;
        std::vector<TBackupEntry> careers =
            Stamped(state, TBackupKind::Career, Listed(ResolveGamePath(state.GameFolder, folder)),
                    kCareerBackupStem, folder);
        for (TBackupEntry& career : careers) {
            career.Profile = name;
        }
        Append(backups, std::move(careers));
    }
    return backups;
}

}  // namespace zr9
