#include "install/AddonInstall.h"

#include <set>

#include "common/GameFiles.h"
#include "install/BackgroundDigests.h"
#include "install/FolderMoves.h"
#include "install/InstallRecord.h"
#include "platform/BackupStamp.h"
#include "platform/FileSystem.h"
#include "platform/FileWritePrimitives.h"
#include "platform/GameFolderLock.h"
#include "platform/GamePath.h"
#include "platform/NewFolderTree.h"
#include "platform/PathText.h"
#include "platform/TemporaryFile.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

// A file that no other name stood at before: created exclusively under a scratch name,
// flushed, then renamed to `path` without replacing.
template <typename Fill>
void WriteNewFile(const fs::path& path, Fill&& fill) {
    MakeFolders(path.parent_path());
    TemporaryFile file(path);
    fill(file);
    file.Finish();
    MoveWithoutReplacing(file.Path(), path);
    file.Keep();
}

void RemoveScratch(const fs::path& scratch) {
    std::error_code error;
    fs::remove_all(scratch, error);
}

// Carries out the record's renames that are still to do; run again on the same record, it
// does nothing twice.
void FinishFromRecord(const std::string& gameFolder, const fs::path& scratch,
                      const TInstallRecord& record) {
    // Each folder a rename changed is flushed once, before the record says the install is done.
    std::set<fs::path> changed;
    for (const TRecordMove& move : record.Moves) {
        const fs::path from = ResolveGamePath(scratch, move.From);
        const fs::path to = ResolveGamePath(gameFolder, move.Target);
        if (!PathExists(from)) {
            continue;
        }
        if (!move.Backup.empty() && PathExists(to)) {
            const fs::path backup = ResolveGamePath(gameFolder, move.Backup);
            MakeFolders(backup.parent_path());
            MoveWithoutReplacing(to, backup);
            changed.insert(backup.parent_path());
        }
        MakeFolders(to.parent_path());
        MoveWithoutReplacing(from, to);
        changed.insert(to.parent_path());
    }
    for (const fs::path& folder : changed) {
        primitive::SyncFolder(folder);
    }
    const fs::path records = ResolveGamePath(gameFolder, kInstallRecordsFolder);
    MakeFolders(records);
    const fs::path pending = scratch / kPendingRecordName;
    for (int number = 1;; ++number) {
        const std::string name =
            record.When + (number > 1 ? " (" + std::to_string(number) + ")" : "") + ".txt";
        const primitive::TNoOverwrite filed =
            primitive::MoveWithoutReplacing(pending, records / PathFromUtf8(name));
        if (filed.Kind == primitive::TNoOverwrite::TKind::Done) {
            break;
        }
        if (filed.Kind != primitive::TNoOverwrite::TKind::TargetExists) {
            throw primitive::SystemError(filed.Code, records / PathFromUtf8(name));
        }
    }
    primitive::SyncFolder(records);
    RemoveScratch(scratch);
    primitive::SyncFolder(PathFromUtf8(gameFolder));
}

class Extraction {
  public:
    Extraction(const std::string& gameFolder, TOpenedSources& opened, const TInstallPlan& plan,
               std::string stamp)
        : gameFolder_(gameFolder), opened_(opened), plan_(plan) {
        record_.When = std::move(stamp);
        scratch_ = ResolveGamePath(gameFolder, kInstallScratchFolder);
    }

    void Run() {
        std::error_code error;
        if (!fs::create_directory(scratch_, error)) {
            throw IoError(error ? error.value() : EEXIST)
                .WithDetail("the install's scratch folder cannot be made")
                .InFile(PathToUtf8(scratch_));
        }
        try {
            ExtractAll();
            WriteNewFile(scratch_ / kPendingRecordName,
                         [&](TemporaryFile& file) { file.Write(RecordText(record_)); });
            primitive::SyncFolder(scratch_);
        } catch (...) {
            // Nothing has moved into place: the game folder is as it was.
            RemoveScratch(scratch_);
            throw;
        }
        FinishFromRecord(gameFolder_, scratch_, record_);
    }

  private:
    void ExtractAll() {
        BackgroundDigests digests(opened_.Names);
        // The files are all written before any is flushed, and each add-on's folder is
        // flushed once, with the scratch folder, before the record is written.
        NewFolderTree tree(scratch_);
        for (std::size_t i = 0; i < plan_.Items.size(); ++i) {
            const TInstallItem& item = plan_.Items[i];
            record_.Items.push_back({item.Source, AddonKindName(item.Kind), item.Target});
            if (item.State == TItemState::AlreadyInstalled) {
                continue;
            }
            const std::string folder = std::to_string(i + 1);
            const bool whole = item.Kind == TAddonKind::Scenery || item.Kind == TAddonKind::Car;
            for (const TInstallFile& file : item.Files) {
                const std::string name =
                    whole ? file.Target.substr(item.Target.size() + 1) : item.Name;
                tree.BeginFile(ResolveGamePath(scratch_ / folder, name));
                opened_.Sources[item.Source]->Extract(
                    file.Entry, [&](std::string_view piece) { tree.Write(piece); });
            }
            const std::string backup =
                item.State == TItemState::Replaces
                    ? std::string(kReplacedFolder) + "\\" + record_.When + "\\" + item.Target
                    : std::string();
            record_.Moves.push_back(
                {whole ? folder : folder + "\\" + item.Name, item.Target, backup});
        }
        tree.Flush();
        const std::vector<std::string> sha256 = digests.Take();
        for (std::size_t s = 0; s < opened_.Names.size(); ++s) {
            record_.Sources.push_back(
                {opened_.Names[s], opened_.Sources[s]->ByteSize(), sha256[s]});
        }
    }

    const std::string& gameFolder_;
    TOpenedSources& opened_;
    const TInstallPlan& plan_;
    TInstallRecord record_;
    fs::path scratch_;
};

}  // namespace

std::optional<std::string> RecoverInterruptedInstall(const std::string& gameFolder) {
    FolderListings listings;
    return RecoverInterruptedInstall(gameFolder, listings);
}

std::optional<std::string> RecoverInterruptedInstall(const std::string& gameFolder,
                                                     FolderListings& listings) {
    const fs::path scratch = ResolveGamePath(gameFolder, kInstallScratchFolder, listings);
    if (!PathExists(scratch)) {
        return std::nullopt;
    }
    // The rollback or the rest of the install changes folders anywhere in the game folder.
    listings.Changed(PathFromUtf8(gameFolder));
    if (IsLink(scratch) || !FolderExists(scratch)) {
        throw Error("Install scratch folder is not the tool's")
            .WithDetail("it is left as it is; take it away to install")
            .InFile(PathToUtf8(scratch));
    }
    const fs::path pending = scratch / kPendingRecordName;
    if (!FileExists(pending)) {
        RemoveScratch(scratch);
        return "An install that was interrupted before anything moved into place was rolled "
               "back.";
    }
    const TInstallRecord record = ParseRecord(ReadWholeFile(pending), PathToUtf8(pending));
    FinishFromRecord(gameFolder, scratch, record);
    return "An install of " + record.When + " that was interrupted was finished.";
}

TInstallOutcome InstallAddons(const std::string& gameFolder,
                              const std::vector<std::string>& sources,
                              const TInstallOptions& options, const Clock& clock) {
    const GameFolderLock lock = GameFolderLock::Take(PathFromUtf8(gameFolder));
    TInstallOutcome outcome;
    outcome.Recovered = RecoverInterruptedInstall(gameFolder);
    TOpenedSources opened = OpenInstallSources(sources);
    outcome.Plan = PlanInstall(gameFolder, opened, options.Replace);
    if (!outcome.Plan.Refused.empty() || options.DryRun) {
        return outcome;
    }
    bool anything = false;
    for (const TInstallItem& item : outcome.Plan.Items) {
        anything = anything || item.State != TItemState::AlreadyInstalled;
    }
    if (!anything) {
        return outcome;
    }
    Extraction(gameFolder, opened, outcome.Plan, BackupStamp(clock.Now())).Run();
    outcome.Installed = true;
    return outcome;
}

}  // namespace zr9
