/*
 * Compares EscapeControlCharacters with a table of inputs: printable text and well-formed UTF-8
 * pass through, while control characters and bytes that form no valid sequence become visible
 * escapes.
 */
#include "common/ControlCharacters.h"

#include <gtest/gtest.h>

namespace zr9 {
namespace {

TEST(EscapeControlCharacters, WritesControlsAndStrayBytesAsEscapes) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Gravel Sprint", "Gravel Sprint"},
        {"A\n  [x] 9: Free_Money.MIS", "A\\n  [x] 9: Free_Money.MIS"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"tab\there\r", "tab\\there\\r"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
        {"\xC2\x9B"
         "2J and \xC2\x85",
         "\\u009b2J and \\u0085"},
        {"\xC3\x89lan \xE2\x80\xBA \xF0\x9F\x8F\x81", "\xC3\x89lan \xE2\x80\xBA \xF0\x9F\x8F\x81"},
        {"FrontEnd\\zr9.ds", "FrontEnd\\zr9.ds"},
        {"\xFF\x9B\xC3", "\\xff\\x9b\\xc3"},
        {"\xC0\xAF \xED\xA0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeControlCharacters(c.text), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace zr9
