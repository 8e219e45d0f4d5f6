#include "platform/GamePath.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/Cp1252.h"
#include "platform/ExactEntry.h"
#include "platform/PathText.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The entry of `folder` whose name matches `component` without regard to case; among several,
// the smallest name, so that the choice does not depend on the listing order.
std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::string_view component) {
    std::optional<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string native = PathToUtf8(it->path().filename());
        const auto name = Utf8ToCp1252(native);
        if (name && SameNameIgnoringCase(*name, component) && (!found || native < *found)) {
            found = native;
        }
    }
    return found;
}

}  // namespace

std::string MakeGameFolder(std::string_view folder) {
    constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);
    // Windows takes "/" for its separator too.
    const auto isSeparator = [](char c) { return c == '/' || c == kSeparator; };
    std::string result(folder);
    while (result.size() > 1 && isSeparator(result.back())) {
        result.pop_back();
    }
    if (result.empty() || !isSeparator(result.back())) {
        result += kSeparator;
    } else {
        result.back() = kSeparator;
    }
    return result;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

fs::path ResolveGamePath(const std::string& gameFolder, std::string_view name) {
    return ResolveGamePath(PathFromUtf8(gameFolder), name);
}

fs::path ResolveGamePath(const fs::path& base, std::string_view name) {
    fs::path result = base;
    bool folderExists = true;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('\\', start), name.size());
        const std::string_view component = name.substr(start, end - start);
        start = end + 1;
        if (component.empty()) {
            continue;
        }
        const fs::path spelled = PathFromUtf8(Cp1252ToUtf8(component));
        if (!folderExists || HasExactEntry(result, spelled)) {
            result /= spelled;
            continue;
        }
        if (const auto match = FindIgnoringCase(result, component)) {
            result /= PathFromUtf8(*match);
        } else {
            result /= spelled;
            folderExists = false;
        }
    }
    return result;
}

}  // namespace zr9
