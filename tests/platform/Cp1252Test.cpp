/*
 * Checks the conversion between Windows-1252 and UTF-8 and the test for valid Windows file names.
 * Both directions are run against each other over the whole byte range, then single bytes, refused
 * input and a table of names pin down the edges.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace zr9 {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    // The counter is an int because an eight-bit one would wrap before reaching 256 and the loop
    // would not end.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UsesWindowsMappingForTheHighControlBlock) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");  // euro sign
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\u0081");  // undefined in the code page: kept as is
    EXPECT_EQ(Cp1252ToUtf8("\x9F"), "\u0178");
    EXPECT_EQ(Cp1252ToUtf8("\xC9lan"), "\u00C9lan");
    EXPECT_EQ(Utf8ToCp1252("\u2122"), "\x99");
}

TEST(Cp1252, NamesWithoutAWindows1252FormAreRejected) {
    // U+0080 is refused because byte 0x80 already means the euro sign. The last four are malformed
    // UTF-8: a stray byte, a cut-off sequence, an overlong NUL and a surrogate.
    for (const char* utf8 :
         {"\u65E5\u672C", "\u0080", "\xFF", "\xC3", "\xC0\x80", "\xED\xA0\x80"}) {
        EXPECT_FALSE(Utf8ToCp1252(utf8)) << utf8;
    }
}

TEST(Cp1252, WindowsFileNames) {
    struct Case {
        std::string_view name;
        bool valid;
    };
    for (const Case& c : {Case{"Alps", true},   Case{"\xC9lan", true},   Case{"a b.MIS", true},
                          Case{"a?b", false},   Case{"a*", false},       Case{"a:b", false},
                          Case{"a\\b", false},  Case{"a\"b", false},     Case{"<x>", false},
                          Case{"a|b", false},   Case{"tab\t", false},    Case{"", false},
                          Case{"Alps.", false}, Case{"Alps ", false},    Case{"nul.txt", false},
                          Case{"COM1", false},  Case{"Con", false},      Case{"CONSOLE", true},
                          Case{"COM0", true},   Case{"LPT9.MIS", false}, Case{".hidden", true}}) {
        EXPECT_EQ(IsWindowsFileName(c.name), c.valid) << c.name;
    }
}

}  // namespace
}  // namespace zr9
