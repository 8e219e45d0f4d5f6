/*
 * Checks TDsValueList, a list of rows numbered from 1 whose room, set by Resize, is the limit for
 * reading and writing. Rows get in by Set, Fill or AppendLoaded and come out through the index,
 * View or Views. Two results are tested along with the rows: TextBytes, which must be the same
 * however the rows were set, and VerbatimRows, the leading loaded rows that still stand for the
 * bytes they were read from. Fill and FirstRows are compared with equivalents made of Set and
 * Resize.
 */
#include "ds/DsValueList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/Error.h"

namespace zr9 {
namespace {

TEST(DsValueList, TheRoomIsTheLimitAndRowsNotWrittenHoldNoValue) {
    TDsValueList values;
    values.Resize(2 + 2047);
    values.Set(2, IntegerValue(7));
    EXPECT_EQ(values[1], TDsValue{});
    EXPECT_EQ(values[2], IntegerValue(7));
    EXPECT_EQ(values[2049], TDsValue{});
    values.Set(2049, TextValue("last"));
    EXPECT_EQ(values[2049], TextValue("last"));
    // Rows count from 1, so 0 is as much outside as the row after the last.
    for (const std::int64_t outside : {0, -1, 2050}) {
        EXPECT_THROW(values[outside], Error) << outside;
        EXPECT_THROW(values.Set(outside, IntegerValue(1)), Error) << outside;
    }
}

TEST(DsValueList, ARowTakesWhatIsWrittenLast) {
    const std::vector<TDsValue> kinds = {
        IntegerValue(-1), {kKindFloat, 0, -2.5f, ""},      TextValue(""),
        TextValue("abc"), TextValue(std::string(40, 'x')), TDsValue{}};
    TDsValueList values;
    values.Resize(3);
    for (const TDsValue& before : kinds) {
        // All 36 ordered pairs are tried, so a text is replaced by a longer, a shorter and an
        // empty one, by a number and by no value at all, and the other way round.
        for (const TDsValue& after : kinds) {
            values.Set(2, before);
            values.Set(2, after);
            EXPECT_EQ(values[2], after);
            EXPECT_EQ(values.View(2).Text, after.Text);
        }
    }
    EXPECT_THROW(values.Set(1, TDsValue{7, 0, 0.0f, ""}), Error);
}

// The merges rebuild their rows at every save; the texts they replace must not pile up in a
// way that changes what the rows read.
TEST(DsValueList, TextsWrittenAgainAndAgainReadBackAsLastWritten) {
    TDsValueList values;
    values.Resize(50);
    for (int save = 0; save < 200; ++save) {
        for (std::int64_t r = 1; r <= 50; ++r) {
            // The length runs from 0 to 96 and changes with each save. After the last save, 199,
            // row 1 holds 200 % 97 = 6 letters b.
            values.Set(
                r, TextValue(std::string(static_cast<std::size_t>((save + r) % 97), 'a' + r % 26)));
        }
    }
    for (std::int64_t r = 1; r <= 50; ++r) {
        EXPECT_EQ(values[r],
                  TextValue(std::string(static_cast<std::size_t>((199 + r) % 97), 'a' + r % 26)));
    }
}

TEST(DsValueList, ACopyIsIndependentAndResizingDropsRowsPastTheRoom) {
    TDsValueList values;
    values.Resize(4);
    values.Set(1, TextValue("one"));
    values.Set(4, TextValue("four"));
    TDsValueList copy = values;
    EXPECT_EQ(copy, values);
    copy.Set(1, TextValue("changed"));
    EXPECT_EQ(values[1], TextValue("one"));
    EXPECT_NE(copy, values);

    values.Resize(2);
    EXPECT_THROW(values[4], Error);
    // Growing again does not bring the dropped row back: row 4 is empty, while row 1 was within
    // the room all along.
    values.Resize(4);
    EXPECT_EQ(values[1], TextValue("one"));
    EXPECT_EQ(values[4], TDsValue{});
}

TEST(DsValueList, ViewsOfManyRowsAreTheViewsOfEachRow) {
    TDsValueList values;
    values.Resize(10);
    values.Set(2, IntegerValue(5));
    values.Set(3, TextValue("abc"));
    values.Set(6, {kKindFloat, 0, 1.5f, ""});
    const auto value = [](const TDsValueView& view) {
        return TDsValue{view.Kind, view.IntValue, view.FloatValue, std::string(view.Text)};
    };
    // Rows 7 to 10 were never written.
    for (const auto& [first, count] :
         {std::pair{1, 10}, std::pair{3, 1}, std::pair{5, 6}, std::pair{11, 0}}) {
        // The views start out with wrong contents, so a row that Views passes over, such as one
        // never written, would be noticed. The pair 11 and 0 is an empty range just past the room
        // and must be accepted.
        std::vector<TDsValueView> views(static_cast<std::size_t>(count),
                                        TDsValueView{kKindInteger, 9, 0.0f, "stale"});
        values.Views(first, views);
        for (std::int64_t i = 0; i < count; ++i) {
            EXPECT_EQ(value(views[static_cast<std::size_t>(i)]), values[first + i])
                << "from row " << first << ", row " << first + i;
        }
    }
    std::vector<TDsValueView> four(4);
    EXPECT_THROW(values.Views(0, four), Error);
    EXPECT_THROW(values.Views(8, four), Error);
}

// The update of a career keeps the first rows of a column and fills the rest alike; the rows
// must read, and size the writer's output, as rows set one by one do.
TEST(DsValueListFill, RowsFilledAndRowsKeptAreAsIfSetOneByOne) {
    const auto file = std::make_shared<const std::string>(std::string("\x10\x04\0\0\0file\0", 10));
    const std::vector<TDsValue> kinds = {
        IntegerValue(-1), {kKindFloat, 0, -2.5f, ""}, TextValue(""), TextValue("abc"), TDsValue{}};
    for (const TDsValue& value : kinds) {
        TDsValueList filled;
        filled.Resize(6);
        filled.AppendLoaded(std::vector{TDsLoadedValue{kKindString, true, 4, 0, 10}}, file);
        for (std::int64_t r = 2; r <= 6; ++r) {
            // The rows start with texts of their own, so Fill has old texts to take off the
            // TextBytes count.
            filled.Set(r, TextValue("before " + std::to_string(r)));
        }
        TDsValueList set = filled;

        filled.Fill(3, 5, value);
        for (std::int64_t r = 3; r <= 5; ++r) {
            set.Set(r, value);
        }
        EXPECT_EQ(filled, set) << value.Text;
        EXPECT_EQ(filled.TextBytes(), set.TextBytes()) << value.Text;

        // Here 4 cuts through the filled rows 3 to 5, 6 is the room itself, and 8 goes beyond it,
        // where the added rows hold no value.
        for (const std::int64_t rows : {0, 1, 4, 6, 8}) {
            TDsValueList resized = filled;
            resized.Resize(rows);
            TDsValueList first = filled.FirstRows(rows);
            EXPECT_EQ(first, resized) << value.Text << ", " << rows << " rows";
            EXPECT_EQ(first.TextBytes(), resized.TextBytes()) << value.Text << ", " << rows;
            // What the kept rows let go of is counted off as it was counted in.
            first.Fill(1, rows, TextValue(""));
            EXPECT_EQ(first.TextBytes(), 0u) << value.Text << ", " << rows << " rows";
        }
    }
}

// The rows a reader loaded verbatim are written as the bytes they were read from, so those rows
// must end where a row among them changes, is dropped or is copied apart, or where a value is
// not verbatim; and nowhere else.
TEST(DsValueListLoaded, VerbatimRowsEndWhereARowChangesAndNowhereElse) {
    using namespace std::string_literals;
    // Two integers, a float and a text, one after another in a file.
    const auto file = std::make_shared<const std::string>(
        "\x01\x01\0\0\0\x01\x02\0\0\0\x02\0\0\x80\x3F\x10\x02\0\0\0ab\0"s);
    // Each entry gives the kind, whether it is verbatim, the payload as an integer, and the start
    // and end of its bytes. The float's payload is the bits of 1.0, the text's is its length. The
    // text runs from 15 to 23: one byte of tag, four of length, two of text and a terminator.
    const std::vector<TDsLoadedValue> values = {{kKindInteger, true, 1, 0, 5},
                                                {kKindInteger, true, 2, 5, 10},
                                                {kKindFloat, true, 0x3F800000, 10, 15},
                                                {kKindString, true, 2, 15, 23}};
    const auto load = [&](TDsValueList& list, std::span<const TDsLoadedValue> part) {
        list.AppendLoaded(part, file);
    };
    struct Case {
        const char* what;
        std::function<void(TDsValueList&)> make;
        std::int64_t verbatim;
    };
    const auto all = [&](TDsValueList& list) { load(list, values); };
    // A value loaded as not verbatim ends the run where it stands, at 2 here, even though row 4 is
    // verbatim. A change among the loaded rows gives up the whole run instead: setting row 4 to
    // the text it already has gives 0, not 3. Setting row 6 or cutting the room to 5 leaves the
    // four rows alone.
    const std::vector<Case> cases = {
        {"loaded at once", all, 4},
        {"loaded in two batches",
         [&](TDsValueList& list) {
             load(list, std::span(values).first(1));
             load(list, std::span(values).subspan(1));
         },
         4},
        {"a value not verbatim",
         [&](TDsValueList& list) {
             std::vector<TDsLoadedValue> changed = values;
             changed[2].Verbatim = false;
             load(list, changed);
         },
         2},
        {"a row after them set",
         [&](TDsValueList& list) {
             all(list);
             list.Set(6, IntegerValue(7));
         },
         4},
        {"the room cut after them",
         [&](TDsValueList& list) {
             all(list);
             list.Set(6, IntegerValue(7));
             list.Resize(5);
         },
         4},
        {"the last of them set",
         [&](TDsValueList& list) {
             all(list);
             list.Set(4, TextValue("ab"));
         },
         0},
        {"rows among them filled",
         [&](TDsValueList& list) {
             all(list);
             list.Fill(2, 3, IntegerValue(2));
         },
         0},
        {"the room cut among them",
         [&](TDsValueList& list) {
             all(list);
             list.Resize(3);
         },
         0},
        {"the first rows kept apart",
         [&](TDsValueList& list) {
             all(list);
             list = list.FirstRows(4);
         },
         0},
    };
    for (const Case& c : cases) {
        TDsValueList list;
        list.Resize(6);
        c.make(list);
        const auto [rows, bytes] = list.VerbatimRows();
        EXPECT_EQ(rows, c.verbatim) << c.what;
        // The run starts at offset 0, so its bytes reach to the end of its last row: 23 for four
        // rows, 10 for two.
        const std::size_t end = rows > 0 ? values[static_cast<std::size_t>(rows - 1)].End : 0;
        EXPECT_EQ(bytes, std::string_view(*file).substr(0, end)) << c.what;
    }
    // A text the list had to copy, cut at a 0 byte, is not verbatim.
    const auto cut = std::make_shared<const std::string>("\x10\x02\0\0\0a\0\0"s);
    TDsValueList list;
    list.Resize(1);
    // The entry says verbatim with length 2, but the text stops at the 0 byte and is kept as "a",
    // so the row can't stand for those bytes.
    list.AppendLoaded(std::vector{TDsLoadedValue{kKindString, true, 2, 0, 8}}, cut);
    EXPECT_EQ(list[1], TextValue("a"));
    EXPECT_EQ(list.VerbatimRows().first, 0);
}

TEST(DsValueListFill, TheRoomIsTheLimitAndAnEmptyRangeChangesNothing) {
    TDsValueList values;
    values.Resize(3);
    values.Set(2, TextValue("kept"));
    for (const auto& [first, last] : {std::pair{0, 2}, std::pair{2, 4}, std::pair{4, 4}}) {
        EXPECT_THROW(values.Fill(first, last, IntegerValue(1)), Error) << first << " to " << last;
    }
    EXPECT_THROW(values.Fill(1, 3, TDsValue{7, 0, 0.0f, ""}), Error);
    // The first row is one past the last, which makes a range of no rows and is accepted.
    values.Fill(3, 2, IntegerValue(1));
    // Three of the calls that threw covered row 2, so this also shows that a refused Fill leaves
    // the row as it was.
    EXPECT_EQ(values[2], TextValue("kept"));
    EXPECT_EQ(values[3], TDsValue{});
    EXPECT_THROW(values.FirstRows(-1), Error);
}

}  // namespace
}  // namespace zr9
