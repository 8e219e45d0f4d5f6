#include "profiles/ScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/profiles/ScriptFixture.h"
#include "tests/support/ErrorOf.h"

namespace zr9 {
namespace {

using test::CrLfLines;
using Lines = std::vector<std::string>;

struct TBlock {
    std::string Name;
    std::string Anchor;
    std::uint16_t Offset;
    Lines Text;
};

TScriptPatch PatchOf(const std::vector<TBlock>& blocks) {
    TScriptPatch patch;
    for (const TBlock& b : blocks) {
        TScriptBlock& block = patch.ScriptBlocks[++patch.ScriptBlockCount];
        block = {b.Name, b.Anchor, b.Offset, static_cast<std::uint16_t>(b.Text.size()), {}};
        block.Lines.Resize(block.LineCount);
        for (std::size_t n = 0; n < b.Text.size(); ++n) {
            block.Lines[static_cast<std::int64_t>(n) + 1] = b.Text[n];
        }
    }
    return patch;
}

TPatchedScript Patch(std::string_view bytes, const std::vector<TBlock>& blocks) {
    return PatchScriptLines(SplitScriptLines(bytes, "Runtime.fxp"), PatchOf(blocks), "Runtime.fxp");
}

TEST(ScriptText, LinesEndWithLfOrCrLfAndAreWrittenWithCrLf) {
    struct Case {
        std::string bytes;
        Lines lines;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"", {""}, "\r\n"},
        {"\n", {""}, "\r\n"},
        {"a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        {"a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
        {"a\r\n\r\n", {"a", ""}, "a\r\n\r\n"},
        {"a\r\n\n\nb", {"a", "", "", "b"}, "a\r\n\r\n\r\nb\r\n"},
        // A CR that does not stand before LF belongs to the line.
        {"a\rb\r\n", {"a\rb"}, "a\rb\r\n"},
        {"a\r", {"a\r"}, "a\r\r\n"},
        {"a\r\r\n", {"a\r"}, "a\r\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::LinesOf(SplitScriptLines(c.bytes, "Runtime.fxp")), c.lines) << c.bytes;
        const std::string written = Patch(c.bytes, {}).Bytes;
        EXPECT_EQ(written, c.written) << c.bytes;
        EXPECT_EQ(Patch(written, {}).Bytes, written) << c.bytes;
    }
}

TEST(ScriptText, BlocksGoWhereTheirAnchorAndOffsetSay) {
    struct Case {
        const char* what;
        Lines script;
        std::vector<TBlock> blocks;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"offset 1: right behind the anchor",
         {"A", "x", "y"},
         {{"P", "A", 1, {"p1", "p2"}}},
         {"A", "//~P", "p1", "p2", "//~P", "x", "y"}},
        {"an empty block is its two markers",
         {"A", "x"},
         {{"P", "A", 1, {}}},
         {"A", "//~P", "//~P", "x"}},
        {"the offset counts kept lines only",
         {"A", "//~Old", "o", "//~Old", "x", "y"},
         {{"P", "A", 2, {"p"}}},
         {"A", "x", "//~P", "p", "//~P", "y"}},
        {"of two blocks with one anchor the later wins",
         {"A", "x", "y", "z"},
         {{"P", "A", 1, {"p"}}, {"Q", "A", 2, {"q"}}},
         {"A", "x", "//~Q", "q", "//~Q", "y", "z"}},
        {"an anchor met while a block is pending replaces it",
         {"A", "B", "x", "y"},
         {{"P", "A", 3, {"p"}}, {"Q", "B", 1, {"q"}}},
         {"A", "B", "//~Q", "q", "//~Q", "x", "y"}},
        {"even on the line the pending block was due in front of",
         {"A", "B", "x"},
         {{"P", "A", 1, {"p"}}, {"Q", "B", 1, {"q"}}},
         {"A", "B", "//~Q", "q", "//~Q", "x"}},
        {"an anchor with trailing spaces does not match",
         {"A ", "x"},
         {{"P", "A", 1, {"p"}}},
         {"A ", "x"}},
        {"nor one in another letter case", {"a", "x"}, {{"P", "A", 1, {"p"}}}, {"a", "x"}},
        {"an anchor inside an old block does not count",
         {"//~Old", "A", "//~Old", "x", "y"},
         {{"P", "A", 1, {"p"}}},
         {"x", "y"}},
        {"no line at the insertion point: nothing inserted",
         {"x", "A"},
         {{"P", "A", 1, {"p"}}},
         {"x", "A"}},
        {"old blocks right behind one another all go",
         {"//~A", "a", "//~A", "//~B", "//~B", "//~C", "c", "//~C", "x"},
         {},
         {"x"}},
        {"a marker line needs a name", {"//~", "x"}, {}, {"//~", "x"}},
    };
    for (const Case& c : cases) {
        const std::string patched = Patch(CrLfLines(c.script), c.blocks).Bytes;
        EXPECT_EQ(patched, CrLfLines(c.expected)) << c.what;
        EXPECT_EQ(Patch(patched, c.blocks).Bytes, patched) << c.what << ", patched again";
    }
}

TEST(ScriptText, ChangesNameTheBlocksDroppedAndInserted) {
    const Lines script = {"//~DrivenKM", "a",        "b",        "//~DrivenKM", "A",
                          "x",           "//~Empty", "//~Empty", "B",           "y"};
    const TPatchedScript patched =
        Patch(CrLfLines(script), {{"P", "A", 1, {"p1", "p2"}}, {"Q", "B", 1, {}}});
    EXPECT_EQ(patched.Changes,
              (TScriptChanges{{{"DrivenKM", 2}, {"Empty", 0}}, {{"P", 2}, {"Q", 0}}}));
    // Patching again drops what was inserted and inserts it anew.
    EXPECT_EQ(Patch(patched.Bytes, {{"P", "A", 1, {"p1", "p2"}}, {"Q", "B", 1, {}}}).Changes,
              (TScriptChanges{{{"P", 2}, {"Q", 0}}, {{"P", 2}, {"Q", 0}}}));
}

TEST(ScriptText, AnOldBlockWithoutItsEndStopsThePatch) {
    struct Case {
        Lines script;
        const char* detail;  // a part of the detail
    };
    const std::vector<Case> cases = {
        {{"a", "//~DrivenKM", "b"}, "line 2 \"//~DrivenKM\" opens a block"},
        {{"a", "//~DrivenKM"}, "line 2 \"//~DrivenKM\" opens a block"},
        {{"a", "//~X", "b", "//~X", "//~Y"}, "line 5 \"//~Y\" opens a block"},
        {{"a", "//~X", "b", "//~X"}, "\"//~X\" on lines 2 to 4 ends the script"},
        {{"//~X", "//~X"}, "\"//~X\" on lines 1 to 2 ends the script"},
    };
    for (const Case& c : cases) {
        const Error error = test::ErrorOf([&] { Patch(CrLfLines(c.script), {}); });
        EXPECT_EQ(error.Text(), "Read beyond end of file") << c.detail;
        EXPECT_EQ(error.File(), "Runtime.fxp") << c.detail;
        EXPECT_NE(error.Detail().find(c.detail), std::string::npos) << error.Detail();
    }
}

TEST(ScriptText, AtMost32000LinesAreReadAndWritten) {
    const auto repeated = [](std::string_view line, std::size_t count) {
        std::string text;
        for (std::size_t n = 0; n < count; ++n) {
            text += line;
        }
        return text;
    };
    const std::string full = repeated("x\n", 32000);
    EXPECT_EQ(SplitScriptLines(full, "Runtime.fxp").ScriptLineCount, 32000);
    const Error tooLong = test::ErrorOf([&] { SplitScriptLines(full + "x", "Runtime.fxp"); });
    EXPECT_EQ(tooLong.Text(), "Range check error");
    EXPECT_EQ(tooLong.File(), "Runtime.fxp");
    EXPECT_EQ(tooLong.Offset(), 64000u);
    EXPECT_NE(tooLong.Detail().find("32001 lines"), std::string::npos) << tooLong.Detail();

    // A script the next save could not read is not written: 31996 kept lines and a block of
    // two lines between its markers fill the room.
    const std::vector<TBlock> block = {{"P", "A", 1, {"p", "q"}}};
    const std::string script = "A\n" + repeated("x\n", 31994);
    EXPECT_EQ(SplitScriptLines(Patch(script + "x\n", block).Bytes, "new").ScriptLineCount, 32000);
    const Error tooMany = test::ErrorOf([&] { Patch(script + "x\nx\n", block); });
    EXPECT_EQ(tooMany.Text(), "Range check error");
    EXPECT_EQ(tooMany.File(), "Runtime.fxp");
    EXPECT_NE(tooMany.Detail().find("32001 lines"), std::string::npos) << tooMany.Detail();
}

}  // namespace
}  // namespace zr9
