#include "cli/NameMatch.h"

#include <vector>

#include "common/Error.h"
#include "platform/Cp1252.h"

namespace zr9::cli {

namespace {

// The capital of a Windows-1252 letter, accented letters included: a player who types "öde"
// means "Öde" as much as one who types "alps" means "Alps".
char Capital(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    switch (byte) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<char>(byte - 0x10);
        case 0xFF:  // ÿ
            return static_cast<char>(0x9F);
        default:
            return c;
    }
}

std::string CapitalKey(std::string_view cp1252) {
    std::string key(cp1252);
    for (char& c : key) {
        c = Capital(c);
    }
    return key;
}

std::string NameList(const std::vector<int>& numbers,
                     const std::function<const std::string&(int)>& nameOf) {
    std::string list;
    for (const int n : numbers) {
        list += (list.empty() ? "" : ", ") + Cp1252ToUtf8(nameOf(n));
    }
    return list.empty() ? "none" : list;
}

}  // namespace

int RecordNamed(std::string_view wanted, int count,
                const std::function<const std::string&(int)>& nameOf, const std::string& what) {
    const std::string name = Utf8ToCp1252Lossy(wanted);
    const std::string key = CapitalKey(name);
    std::vector<int> all;
    std::vector<int> sameButCase;
    for (int n = 1; n <= count; ++n) {
        if (nameOf(n) == name) {
            return n;
        }
        all.push_back(n);
        if (CapitalKey(nameOf(n)) == key) {
            sameButCase.push_back(n);
        }
    }
    if (sameButCase.size() == 1) {
        return sameButCase.front();
    }
    const std::string quoted = "\"" + std::string(wanted) + "\"";
    if (sameButCase.empty()) {
        throw Error("Unknown " + what).WithDetail(quoted + "; known: " + NameList(all, nameOf));
    }
    throw Error("Ambiguous " + what)
        .WithDetail(quoted + " matches " + NameList(sameButCase, nameOf) +
                    " in letter case alone; give one of them as it is spelled");
}

}  // namespace zr9::cli
