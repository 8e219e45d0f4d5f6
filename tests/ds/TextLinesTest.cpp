#include "ds/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zr9 {
namespace {

// Every line of `text`, read until its bytes are used up.
std::vector<std::string> LinesOf(std::string_view text) {
    ByteReader reader(text, "lines.txt");
    std::vector<std::string> lines;
    while (reader.Remaining() > 0) {
        lines.emplace_back(ReadTextLine(reader));
    }
    return lines;
}

TEST(TextLines, EndWithLineFeedOrCarriageReturnLineFeed) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             Case{"a\r\nb\r\n", {"a", "b"}}, Case{"a\nb\n", {"a", "b"}},
             Case{"a\r\n\r\n\nb", {"a", "", "", "b"}},  // the last line may lack its end
             Case{"a\rb\r\r\n", {"a\rb\r"}},            // a CR elsewhere is part of the line
         }) {
        EXPECT_EQ(LinesOf(c.text), c.lines) << c.text;
    }
}

TEST(TextLines, AReadAtTheEndGivesAnEmptyLine) {
    ByteReader reader("last", "lines.txt");
    EXPECT_EQ(ReadTextLine(reader), "last");
    EXPECT_EQ(ReadTextLine(reader), "");
    EXPECT_EQ(ReadTextLine(reader), "");
}

TEST(TextLines, AreWrittenWithCarriageReturnLineFeed) {
    ByteWriter writer;
    WriteTextLine(writer, "Profiles:");
    WriteTextLine(writer, "");
    EXPECT_EQ(writer.Data(), "Profiles:\r\n\r\n");
}

}  // namespace
}  // namespace zr9
