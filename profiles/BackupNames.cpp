#include "profiles/BackupNames.h"

#include <cerrno>
#include <charconv>

#include "common/Error.h"
#include "platform/BackupStamp.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

// More backups in one second than anyone makes; beyond them the write stops.
constexpr int kMostBackupsASecond = 999;

// The number of `digits` digits at the start of `text`, which it then drops.
std::optional<int> TakeNumber(std::string_view& text, std::size_t digits) {
    int number = 0;
    if (text.size() < digits) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, number);
    if (error != std::errc() || end != text.data() + digits) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return number;
}

bool TakeText(std::string_view& text, std::string_view part) {
    if (text.size() < part.size() || !SameNameIgnoringCase(text.substr(0, part.size()), part)) {
        return false;
    }
    text.remove_prefix(part.size());
    return true;
}

}  // namespace

std::string StampedBackupName(std::string_view stem, const TLocalDateTime& when, int number) {
    return std::string(stem) + " " + BackupStamp(when) +
           (number > 1 ? " (" + std::to_string(number) + ")" : "") + ".bak";
}

std::optional<TBackupStamp> ParseStampedBackupName(std::string_view stem, std::string_view name) {
    TBackupStamp stamp;
    TLocalDateTime& when = stamp.When;
    std::string_view rest = name;
    if (!TakeText(rest, stem) || !TakeText(rest, " ")) {
        return std::nullopt;
    }
    // Year, month, day, hour, minute, second, each behind its separator.
    const std::pair<int*, std::size_t> fields[] = {{&when.Year, 4},   {&when.Month, 2},
                                                   {&when.Day, 2},    {&when.Hour, 2},
                                                   {&when.Minute, 2}, {&when.Second, 2}};
    const char* separators = " -- --";  // the one in front of field f
    for (std::size_t f = 0; f < std::size(fields); ++f) {
        if (f > 0 && !TakeText(rest, std::string_view(separators + f, 1))) {
            return std::nullopt;
        }
        const std::optional<int> number = TakeNumber(rest, fields[f].second);
        if (!number) {
            return std::nullopt;
        }
        *fields[f].first = *number;
    }
    if (TakeText(rest, " (")) {
        const std::size_t close = rest.find(')');
        std::string_view digits = rest.substr(0, close);
        const std::optional<int> number =
            close == std::string_view::npos ? std::nullopt : TakeNumber(digits, close);
        if (!number) {
            return std::nullopt;
        }
        stamp.Number = *number;
        rest.remove_prefix(close + 1);
    }
    // Only the very names the tool gives, in any letter case: no "(1)", "(02)" or "0-0".
    if (!TakeText(rest, ".bak") || !rest.empty() ||
        !SameNameIgnoringCase(name, StampedBackupName(stem, when, stamp.Number))) {
        return std::nullopt;
    }
    return stamp;
}

fs::path ChooseStampedBackup(const TState& state, const fs::path& folder, std::string_view stem,
                             const fs::path& file, const TLocalDateTime& when) {
    std::optional<std::string> fileBytes;
    for (int number = 1; number <= kMostBackupsASecond; ++number) {
        const fs::path candidate =
            ResolveInGame(state, folder, StampedBackupName(stem, when, number));
        if (!PathExists(candidate)) {
            CheckNameFits(candidate, file, "its backup");
            return WriteTargetInside(PathFromUtf8(state.GameFolder), candidate);
        }
        if (IsLink(candidate) || !FileExists(candidate)) {
            continue;
        }
        if (!fileBytes) {
            fileBytes = ReadWholeFile(file);
        }
        if (ReadWholeFile(candidate) == *fileBytes) {
            return {};
        }
    }
    throw IoError(EEXIST)
        .WithDetail("every backup name of this second is taken")
        .InFile(PathToUtf8(folder / StampedBackupName(stem, when)));
}

}  // namespace zr9
