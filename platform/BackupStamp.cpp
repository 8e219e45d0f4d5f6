#include "platform/BackupStamp.h"

#include "common/ZeroPadNumber.h"

namespace zr9 {

std::string BackupStamp(const TLocalDateTime& when) {
    return ZeroPadNumber(when.Year, 4) + "-" + ZeroPadNumber(when.Month, 2) + "-" +
           ZeroPadNumber(when.Day, 2) + " " + ZeroPadNumber(when.Hour, 2) + "-" +
           ZeroPadNumber(when.Minute, 2) + "-" + ZeroPadNumber(when.Second, 2);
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

}  // namespace zr9
