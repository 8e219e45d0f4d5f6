/*
 * Checks the sorting of folder entries against name lists already in the order Windows uses. Each
 * list is shuffled in two fixed ways, sorted, and compared with the original, so the table itself
 * is the expected result.
 */
#include "platform/WindowsOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zr9 {
namespace {

struct TOrderCase {
    const char* what;
    // The order within each list is the expectation, so a new name must go exactly where Windows
    // would list it.
    std::vector<std::string> inWindowsOrder;  // UTF-8, as Windows lists them
};

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::vector<TFolderEntry> entries;
    for (std::string& name : names) {
        // Only NativeName is filled in, so the order has to come from that name alone.
        TFolderEntry entry;
        entry.NativeName = std::move(name);
        entries.push_back(std::move(entry));
    }
    SortInWindowsOrder(entries);
    std::vector<std::string> sorted;
    for (const TFolderEntry& entry : entries) {
        sorted.push_back(entry.NativeName);
    }
    return sorted;
}

// Each case as Windows lists the folder under Wine. Every arrangement sorts alike; reversed,
// any two names that tied would stay reversed.
TEST(SortInWindowsOrder, SortsNamesAsWindowsListsThem) {
    // Names compare by capitals, unit by unit: "10.MIS" precedes "9.MIS" because '1' is below '9',
    // and "_under.MIS" follows "Zulu.MIS" because '_' is 0x5F and 'Z' is 0x5A. U+1D11E starts with
    // the UTF-16 unit 0xD834, which puts it before U+FF3A although its code point is higher.
    const std::vector<TOrderCase> cases = {
        {"mission files: digits, letter case, '_' after 'Z', letters beyond ASCII last",
         {"10.MIS", "9.MIS", "Alpha.MIS", "beta.MIS", "Gravel_Sprint.MIS", "Gro\u00DFe Cup.Mis",
          "Rookie Series.mis", "Twilight_Duel.MIS", "zeta.MIS", "Zulu.MIS", "_under.MIS",
          "\u00E4rger.MIS"}},
        {"a name before the longer names it begins; names alike but for letter case by their "
         "code units; punctuation by its code unit against capitals",
         {"A", "a", "a b", "a-b", "a.b", "Ab", "aB", "ab", "Alpha", "a[b", "a^b", "a_b", "a`b",
          "a{b", "a~b"}},
        {"Windows' capitals beyond ASCII; 'µ', 'ß', 'ı' and 'ſ' have none; UTF-16 code units, so "
         "a character beyond U+FFFF before U+FF3A",
         {"\u00B5", "\u00C4rger", "\u00E4rger", "\u00E9a", "\u00C9rable", "\u00DF", "\u0131",
          "\u00FF", "\u0178", "\u017F", "\u03A9", "\u03C9", "\u042F", "\u044F", "\u20AC",
          "\u65E5\u672C", "\U0001D11Ex", "\uFF3A", "\uFF5A"}},
        {"bytes that are not UTF-8 never tie", {"a\xFE", "a\xFF", "a\xFF\xFE"}},
    };
    for (const TOrderCase& c : cases) {
        std::vector<std::string> reversed = c.inWindowsOrder;
        std::reverse(reversed.begin(), reversed.end());
        std::vector<std::string> rotated = c.inWindowsOrder;
        // Swaps the two halves, so twelve names start with the seventh. Unlike the reversal, this
        // keeps most neighbours in order and gives the sort a different starting point.
        std::rotate(rotated.begin(), rotated.begin() + rotated.size() / 2, rotated.end());
        EXPECT_EQ(Sorted(reversed), c.inWindowsOrder) << c.what;
        EXPECT_EQ(Sorted(rotated), c.inWindowsOrder) << c.what;
    }
}

}  // namespace
}  // namespace zr9
