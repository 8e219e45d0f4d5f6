#include "common/ZeroPadNumber.h"

namespace zr9 {

std::string ZeroPadNumber(std::int64_t number, int width) {
    std::string digits = std::to_string(number);
    const auto size = static_cast<std::int64_t>(digits.size());
    if (size > width) {
        return std::string(static_cast<std::size_t>(width), '*');
    }
    return std::string(static_cast<std::size_t>(width - size), '0') + digits;
}

}  // namespace zr9
