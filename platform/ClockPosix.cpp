#include "platform/Clock.h"

#include <cstdint>
#include <ctime>

namespace zr9 {

namespace {

TLocalDateTime LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

TLocalDateTime LocalTimeOfModification(std::int64_t modifiedNanoseconds) {
    // Seconds since 1970, rounded down also before it.
    const std::int64_t seconds =
        modifiedNanoseconds / 1'000'000'000 - (modifiedNanoseconds % 1'000'000'000 < 0 ? 1 : 0);
    return LocalTime(static_cast<std::time_t>(seconds));
}

TLocalDateTime SystemClock::Now() const {
    return LocalTime(std::time(nullptr));
}

}  // namespace zr9
