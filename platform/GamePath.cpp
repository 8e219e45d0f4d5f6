#include "platform/GamePath.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/Cp1252.h"
#include "platform/ExactEntry.h"
#include "platform/PathText.h"

namespace zr9 {
namespace fs = std::filesystem;

namespace {

char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A folder's entries by their case-blind key: for each, the smallest native name, so that the
// choice does not depend on the listing order.
using TCaseBlindListing = std::unordered_map<std::string, std::string>;

TCaseBlindListing ListCaseBlind(const fs::path& folder) {
    TCaseBlindListing listing;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string native = PathToUtf8(it->path().filename());
        if (const auto name = Utf8ToCp1252(native)) {
            auto [kept, added] = listing.try_emplace(CaseBlindKey(*name), native);
            if (!added && native < kept->second) {
                kept->second = std::move(native);
            }
        }
    }
    return listing;
}

std::optional<std::string> Find(const TCaseBlindListing& listing, std::string_view component) {
    const auto found = listing.find(CaseBlindKey(component));
    return found == listing.end() ? std::nullopt : std::optional(found->second);
}

constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);

// Windows takes "/" for its separator too.
bool IsSeparator(char c) {
    return c == '/' || c == kSeparator;
}

// "/games/Zyrax 9/" and "/games/Zyrax 9" are one folder.
std::string FolderKey(const fs::path& folder) {
    std::string key = PathToUtf8(folder);
    while (key.size() > 1 && IsSeparator(key.back())) {
        key.pop_back();
    }
    return key;
}

}  // namespace

// The scans' reading threads look up names through one set of listings.
struct FolderListings::Kept {
    std::mutex guard;
    std::map<std::string, TCaseBlindListing> byFolder;
};

FolderListings::FolderListings() : kept_(std::make_unique<Kept>()) {}

FolderListings::~FolderListings() = default;

std::optional<std::string> FolderListings::FindIgnoringCase(const fs::path& folder,
                                                            std::string_view component) {
    const std::lock_guard lock(kept_->guard);
    auto kept = kept_->byFolder.find(FolderKey(folder));
    if (kept == kept_->byFolder.end()) {
        kept = kept_->byFolder.emplace(FolderKey(folder), ListCaseBlind(folder)).first;
    }
    return Find(kept->second, component);
}

void FolderListings::Changed(const fs::path& folder) {
    const std::string changed = FolderKey(folder);
    const std::lock_guard lock(kept_->guard);
    // The folder's own key, and those that go on below it after a separator ("/" ends in one).
    std::erase_if(kept_->byFolder, [&changed](const auto& kept) {
        const std::string& key = kept.first;
        return key.starts_with(changed) &&
               (key.size() == changed.size() || changed.empty() || IsSeparator(changed.back()) ||
                IsSeparator(key[changed.size()]));
    });
}

std::string MakeGameFolder(std::string_view folder) {
    std::string result(folder);
    while (result.size() > 1 && IsSeparator(result.back())) {
        result.pop_back();
    }
    if (result.empty() || !IsSeparator(result.back())) {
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

std::string CaseBlindKey(std::string_view cp1252) {
    std::string key(cp1252);
    std::transform(key.begin(), key.end(), key.begin(), AsciiUpper);
    return key;
}

std::vector<std::string> OtherSpellings(const fs::path& path) {
    std::vector<std::string> others;
    const std::string name = PathToUtf8(path.filename());
    const std::optional<std::string> key = Utf8ToCp1252(name);
    std::error_code error;
    for (fs::directory_iterator it(path.parent_path(), error), end; key && !error && it != end;
         it.increment(error)) {
        std::string other = PathToUtf8(it->path().filename());
        if (other != name) {
            if (const auto spelled = Utf8ToCp1252(other);
                spelled && SameNameIgnoringCase(*spelled, *key)) {
                others.push_back(std::move(other));
            }
        }
    }
    std::sort(others.begin(), others.end());
    return others;
}

namespace {

// Without listings, each folder is listed for the one lookup.
fs::path Resolve(const fs::path& base, std::string_view name, FolderListings* listings) {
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
        const auto match = listings ? listings->FindIgnoringCase(result, component)
                                    : Find(ListCaseBlind(result), component);
        if (match) {
            result /= PathFromUtf8(*match);
        } else {
            result /= spelled;
            folderExists = false;
        }
    }
    return result;
}

}  // namespace

fs::path ResolveGamePath(const fs::path& base, std::string_view name) {
    return Resolve(base, name, nullptr);
}

fs::path ResolveGamePath(const std::string& gameFolder, std::string_view name) {
    return Resolve(PathFromUtf8(gameFolder), name, nullptr);
}

fs::path ResolveGamePath(const fs::path& base, std::string_view name, FolderListings& listings) {
    return Resolve(base, name, &listings);
}

fs::path ResolveGamePath(const std::string& gameFolder, std::string_view name,
                         FolderListings& listings) {
    return Resolve(PathFromUtf8(gameFolder), name, &listings);
}

}  // namespace zr9
