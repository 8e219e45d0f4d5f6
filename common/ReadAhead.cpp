#include "common/ReadAhead.h"

namespace zr9 {

int DefaultReadThreads() {
    constexpr unsigned kMostThreads = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
}

}  // namespace zr9
