#include <windows.h>

#include <cstdint>

#include "platform/Clock.h"

namespace zr9 {

TLocalDateTime LocalTimeOfModification(std::int64_t modifiedNanoseconds) {
    // Windows counts from 1601 in steps of 100 ns.
    const auto steps = static_cast<std::uint64_t>(modifiedNanoseconds / 100);
    const FILETIME utc{static_cast<DWORD>(steps & 0xFFFFFFFFu), static_cast<DWORD>(steps >> 32)};
    FILETIME localFile{};
    SYSTEMTIME local{};
    if (!::FileTimeToLocalFileTime(&utc, &localFile) ||
        !::FileTimeToSystemTime(&localFile, &local)) {
        return {};
    }
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

TLocalDateTime SystemClock::Now() const {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

}  // namespace zr9
