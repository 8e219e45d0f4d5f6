#include "desktop/BackupTexts.h"

#include "common/GameFiles.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"

namespace zr9 {

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ProfileText(const std::string& profile) {
    return "profile " + Quoted(profile);
}

bool PutBack(const TBackupEntry& entry) {
    return !entry.NotWhole;
}

std::string NoteOf(const TBackupEntry& entry) {
    if (entry.NotWhole) {
        return "Not restored: " + Utf8ToCp1252Lossy(*entry.NotWhole) + ".";
    }
    if (entry.Kind == TBackupKind::Career) {
        return "Restore puts this career back for " + ProfileText(entry.Profile) +
               "; the career it replaces is kept as a new backup.";
    }
    if (!entry.Stamp) {
        return "Restore puts back the database and the menu script as they were before ZR9 "
               "Manager first changed them, unchecks every add-on and rebuilds the careers "
               "without add-on rows.";
    }
    return "Kept by a restore of the originals; Restore puts it back, and the file it replaces is "
           "kept as a new backup.";
}

void AddSection(std::string& text, const char* title, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return;
    }
    text += std::string("\n\n") + title;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
}

}  // namespace

std::vector<TBackupEntry> BackupsListed(const TState& state,
                                        const std::optional<std::string>& profile) {
    std::vector<TBackupEntry> backups = ListBackups(state);
    if (profile) {
        std::erase_if(backups, [&profile](const TBackupEntry& entry) {
            return entry.Kind != TBackupKind::Career || entry.Profile != *profile;
        });
    }
    return backups;
}

TBackupsContent BackupsContent(const std::vector<TBackupEntry>& backups,
                               const std::optional<std::string>& profile) {
    TBackupsContent content;
    content.Title =
        profile ? "Career backups of " + ProfileText(*profile) : std::string(kBackupsTitle);
    for (const TBackupEntry& entry : backups) {
        content.Lines.push_back(
            {{entry.GameName, BackupContents(entry), std::to_string(entry.Size) + " bytes",
              DateTimeText(entry.Modified),
              entry.NotWhole ? "no: " + Utf8ToCp1252Lossy(*entry.NotWhole) : "yes"},
             PutBack(entry),
             NoteOf(entry)});
    }
    if (!backups.empty()) {
        content.Note = "Pick the backup to restore.";
    } else {
        content.Note = profile ? "The career of " + ProfileText(*profile) + " has no backups."
                               : std::string("There are no backups.");
    }
    return content;
}

TRestorePlan PlanRestoreFrom(TState& state, const TBackupEntry& backup, const Clock& clock) {
    if (backup.Kind == TBackupKind::Career) {
        return PlanRestoreCareer(state, backup.Profile, PathToUtf8(backup.Path), clock);
    }
    if (!backup.Stamp) {
        return PlanRestoreOriginals(state, clock);
    }
    return PlanRestoreFile(state, PathToUtf8(backup.Path), clock);
}

std::string RestoreQuestion(const TState& state, const TRestorePlan& plan) {
    std::string text;
    std::vector<std::string> replaced;
    std::vector<std::string> kept;
    if (plan.Record) {
        text = "Put back the career of " + ProfileText(plan.Record->Profile) + " from " +
               Quoted(plan.Files.empty() ? std::string() : plan.Files.front().FromGameName) + "?";
    } else if (!plan.Settings) {
        text = "Put back " + Quoted(plan.Files.front().GameName) + " from " +
               Quoted(plan.Files.front().FromGameName) + "?";
    } else {
        text =
            "Put back the database and the menu script as they were before ZR9 Manager first "
            "changed them, and uncheck every add-on?";
    }
    for (const TRestoredFile& file : plan.Files) {
        replaced.push_back(Quoted(file.GameName) + ", by " + Quoted(file.FromGameName));
        if (!file.KeptAsGameName.empty()) {
            kept.push_back(Quoted(file.GameName) + " as " + Quoted(file.KeptAsGameName));
        }
    }
    if (plan.Record) {
        kept.push_back("the progress on add-ons of the career replaced, in " +
                       Quoted(ProfileFileGameName(plan.Record->Profile, kAddonRowsFileName)));
    }
    for (const TCareerWrite& write : plan.Careers.Writes) {
        const std::string& profile = state.Profiles[write.Profile].Name;
        replaced.push_back(Quoted(CareerGameName(profile)) + ", rebuilt without add-on rows");
        if (!write.Target.Backup.empty()) {
            kept.push_back(
                Quoted(CareerGameName(profile)) + " as " +
                Quoted(ProfileFileGameName(
                    profile, Utf8ToCp1252Lossy(PathToUtf8(write.Target.Backup.filename())))));
        }
    }
    if (!plan.Careers.Writes.empty()) {
        kept.push_back("the progress on add-ons, in " + Quoted(kAddonRowsFileName) +
                       " beside each career");
    }
    if (plan.Settings) {
        replaced.push_back(Quoted(plan.Settings->GameName) +
                           ", with every add-on and script option unchecked");
    }
    std::vector<std::string> alone;
    for (const TCareerSkip& skipped : plan.Careers.Skipped) {
        alone.push_back(Quoted(CareerGameName(state.Profiles[skipped.Profile].Name)) + ": " +
                        skipped.Why);
    }
    AddSection(text, "Replaced:", replaced);
    AddSection(text, "Kept:", kept);
    AddSection(text, "Left as it is:", alone);
    text += "\n\nEvery backup stays where it is.";
    return text;
}

}  // namespace zr9
