#include "profiles/CareerReplace.h"

#include "common/Error.h"
#include "common/ZeroPadNumber.h"
#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "profiles/CareerFile.h"

namespace zr9 {

namespace {

constexpr char kNewCareerFileName[] = "Career.new";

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

}  // namespace

std::string CareerBackupName(const TLocalDateTime& when) {
    return "Career " + ZeroPadNumber(when.Year, 4) + "-" + ZeroPadNumber(when.Month, 2) + "-" +
           ZeroPadNumber(when.Day, 2) + " " + ZeroPadNumber(when.Hour, 2) + "-" +
           ZeroPadNumber(when.Minute, 2) + "-" + ZeroPadNumber(when.Second, 2) + ".bak";
}

TFileStamp ReplaceCareer(const std::filesystem::path& gameFolder, const std::string& name,
                         const TCareer& career, const Clock& clock) {
    const auto current = ResolveGamePath(gameFolder, CareerGameName(name));
    const auto fresh = ResolveGamePath(gameFolder, ProfileFileGameName(name, kNewCareerFileName));
    const auto backup =
        ResolveGamePath(gameFolder, ProfileFileGameName(name, CareerBackupName(clock.Now())));
    const auto step = [&](const std::string& what, const auto& action) {
        try {
            action();
        } catch (const Error& error) {
            RemoveFile(fresh);
            throw NotReplaced(error, name, what);
        }
    };
    TFileStamp stamp;
    step("the career is write-protected", [&] { CheckMayReplace(current); });
    step("the new career could not be written", [&] {
        SaveCareer(career, fresh);
        CopyPermissions(current, fresh);
        stamp = StampOfFile(fresh);
    });
    step("the backup of the career could not be made",
         [&] { LinkOrCopyNoOverwrite(current, backup); });
    step("the new career could not be put in place", [&] { RenameOver(fresh, current); });
    return stamp;
}

}  // namespace zr9
