#include <windows.h>

#include "platform/Clock.h"

namespace zr9 {

TLocalDateTime SystemClock::Now() const {
    SYSTEMTIME local{};
    ::GetLocalTime(&local);
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

}  // namespace zr9
