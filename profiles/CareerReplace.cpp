#include "profiles/CareerReplace.h"

#include <cerrno>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "common/ZeroPadNumber.h"
#include "ds/BlockFile.h"
#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "profiles/CareerFile.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

// The scratch name of earlier versions, which wrote the new career there first.

// More backups in one second than anyone makes; beyond them the save stops.
constexpr int kMostBackupsASecond = 999;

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

// The backup name for the career file `career` in `folder`: the first of this moment's names
// that is free, or none when one of them holds the career's bytes already (a save run again
// in the same second, the career unchanged since).
fs::path ChooseBackup(const fs::path& gameFolder, const fs::path& folder, const fs::path& career,
                      const TLocalDateTime& when) {
    std::optional<std::string> careerBytes;
    for (int number = 1; number <= kMostBackupsASecond; ++number) {
        const fs::path candidate = ResolveGamePath(folder, CareerBackupName(when, number));
        if (!PathExists(candidate)) {
            CheckNameFits(candidate, career, "its backup");
            return WriteTargetInside(gameFolder, candidate);
        }
        if (IsLink(candidate) || !FileExists(candidate)) {
            continue;
        }
        if (!careerBytes) {
            careerBytes = ReadWholeFile(career);
        }
        if (ReadWholeFile(candidate) == *careerBytes) {
            return {};
        }
    }
    throw IoError(EEXIST)
        .WithDetail("every backup name of this second is taken")
        .InFile(PathToUtf8(folder / CareerBackupName(when)));
}

}  // namespace

std::string BackupStamp(const TLocalDateTime& when) {
    return ZeroPadNumber(when.Year, 4) + "-" + ZeroPadNumber(when.Month, 2) + "-" +
           ZeroPadNumber(when.Day, 2) + " " + ZeroPadNumber(when.Hour, 2) + "-" +
           ZeroPadNumber(when.Minute, 2) + "-" + ZeroPadNumber(when.Second, 2);
}

std::string CareerBackupName(const TLocalDateTime& when, int number) {
    return "Career " + BackupStamp(when) + (number > 1 ? " (" + std::to_string(number) + ")" : "") +
           ".bak";
}

std::optional<TLocalDateTime> ClampedToBackupYears(const TLocalDateTime& when) {
    constexpr TLocalDateTime kFirst{1980, 1, 1, 0, 0, 0};
    constexpr TLocalDateTime kLast{9999, 12, 31, 23, 59, 59};
    if (when.Year < kFirst.Year) {
        return kFirst;
    }
    if (when.Year > kLast.Year) {
        return kLast;
    }
    return std::nullopt;
}

TCareerTarget FindCareerTarget(const fs::path& gameFolder, const std::string& name,
                               const TLocalDateTime& when) {
    const fs::path named = ResolveGamePath(gameFolder, CareerGameName(name));
    TCareerTarget target;
    const fs::path folder = Step(name, "the career cannot be replaced", [&] {
        return WriteTargetInside(gameFolder, named.parent_path());
    });
    target.File = Step(name, "the career cannot be replaced", [&] {
        CheckMayCreateIn(folder);
        return ReplaceableFileInside(gameFolder, named);
    });
    target.Backup = Step(name, "the backup of the career cannot be made",
                         [&] { return ChooseBackup(gameFolder, folder, target.File, when); });
    if (const fs::path leftover = ResolveGamePath(folder, kLeftoverCareerName);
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

}  // namespace zr9
