#include "profiles/CareerReplace.h"

#include <cerrno>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "ds/BlockFile.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "profiles/BackupNames.h"
#include "profiles/CareerFile.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

// The scratch name of earlier versions, which wrote the new career there first.

// The error of a failed step, told as what it means to the player.
Error NotReplaced(const Error& error, const std::string& name, const std::string& step) {
    std::string detail = step + " for profile \"" + Cp1252ToUtf8(name) + "\"";
    if (!error.Detail().empty()) {
        detail += " (" + error.Detail() + ")";
    }
    Error told(error.Text());
    told.WithDetail(detail + "; the career is left as it was").InFile(error.File());
    if (error.Offset()) {
        told.AtOffset(*error.Offset());
    }
    return told;
}

template <typename Action>
auto Step(const std::string& name, const std::string& what, const Action& action) {
    try {
        return action();
    } catch (const Error& error) {
        throw NotReplaced(error, name, what);
    }
}

}  // namespace

std::string CareerBackupName(const TLocalDateTime& when, int number) {
    return StampedBackupName(kCareerBackupStem, when, number);
}

TCareerTarget FindCareerTarget(const TState& state, const std::string& name,
                               const TLocalDateTime& when) {
    const fs::path gameFolder = PathFromUtf8(state.GameFolder);
    const fs::path named = ResolveInGame(state, CareerGameName(name));
    TCareerTarget target;
    const fs::path folder = Step(name, "the career cannot be replaced", [&] {
        return WriteTargetInside(gameFolder, named.parent_path());
    });
    target.File = Step(name, "the career cannot be replaced", [&] {
        CheckMayCreateIn(folder);
        return ReplaceableFileInside(gameFolder, named);
    });
    target.Backup = Step(name, "the backup of the career cannot be made", [&] {
        return ChooseStampedBackup(state, folder, kCareerBackupStem, target.File, when);
    });
    target.Rows = Step(name, "the record of its add-on rows cannot be written", [&] {
        const fs::path rows = ResolveInGame(state, folder, kAddonRowsFileName);
        if (IsLink(rows) || (PathExists(rows) && !FileExists(rows))) {
            throw Error("Not a file")
                .WithDetail(
                    "ZR9 Manager keeps it as a file of its own, and writes through no "
                    "link; remove what stands there")
                .InFile(PathToUtf8(rows));
        }
        return ReplaceableFileInside(gameFolder, rows);
    });
    if (const fs::path leftover = ResolveInGame(state, folder, kLeftoverCareerName);
        PathExists(leftover)) {
        target.Leftover = leftover;
    }
    return target;
}

TFileStamp ReplaceCareer(const TCareerTarget& target, const std::string& name,
                         std::string_view bytes) {
    return Step(name, "the new career could not be put in place", [&] {
        if (!target.Leftover.empty()) {
            RemoveFile(target.Leftover);  // the entry itself, never what a link names
        }
        ReplaceCheckedFile(target.File, bytes, target.Backup);
        return StampOfFile(target.File);
    });
}

void ReplaceAddonRowRecord(const TCareerTarget& target, const std::string& name,
                           const std::optional<std::string>& text) {
    Step(name, "the record of its add-on rows could not be written", [&] {
        if (text) {
            ReplaceCheckedFile(target.Rows, *text);
        } else {
            RemoveFile(target.Rows);
        }
    });
}

}  // namespace zr9
