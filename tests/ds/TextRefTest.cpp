#include "ds/TextRef.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "tests/support/ErrorOf.h"

namespace zr9 {
namespace {

// A text table of texts 0 to 12 ("text 0" ...), with the database's room for 9 more rows.
TDsDatabase TextTable() {
    TDsDatabase db;
    db.TableCount = 1;
    db.Tables.Resize(1);
    TDsTable& table = db.Tables[1];
    table.ColumnCount = 3;
    table.Columns.Resize(3);
    TDsColumn& texts = table.Columns[3];
    texts.ValueCount = 13;
    texts.Values.Resize(13 + 9);
    for (int n = 0; n <= 12; ++n) {
        texts.Values.Set(n + 1, {kKindString, 0, 0.0f, "text " + std::to_string(n)});
    }
    return db;
}

TEST(ResolveTextRef, ResolvesReferencesIntoTheTextTable) {
    struct Case {
        const char* value;
        const char* expected;
    };
    const TDsDatabase db = TextTable();
    for (const Case& c :
         {Case{"[0]", "text 0"}, Case{"[12]", "text 12"}, Case{"[12]abc", "text 12abc"},
          Case{"[7:2]", ""}, Case{"[12", "text 1"},  // the last character is never a digit
          Case{"[1", "text 1"}, Case{"", ""}, Case{"[", ""},
          Case{"[20]x", "x"},       // inside the room, no text yet
          Case{"[99999]x", "x"},    // past the room
          Case{"Alps", "Alps"}}) {  // a plain name stands for itself
        EXPECT_EQ(ResolveTextRef(db, c.value), c.expected) << c.value;
    }
}

TEST(ResolveTextRef, NonDigitsAndOverflowFail) {
    const TDsDatabase db = TextTable();
    struct Case {
        const char* value;
        const char* error;
    };
    for (const Case& c : {Case{"[a]", "'a' is not a valid integer value"},
                          Case{"[]", "']' is not a valid integer value"},
                          Case{"[1 2]", "' ' is not a valid integer value"},
                          Case{"[99999999999]", "Integer overflow"}}) {
        const Error error = test::ErrorOf([&] { ResolveTextRef(db, c.value); });
        EXPECT_EQ(error.Text(), c.error) << c.value;
    }
}

// The text comes from a file anyone may have edited: the error says where it stands.
TEST(ResolveTextRefAt, AnErrorNamesThePlaceAndTheFile) {
    TDsDatabase db = TextTable();
    db.File = "/games/Zyrax 9/FrontEnd/zr9.ds";
    db.Tables[1].Columns[3].Values.Set(14, {kKindString, 0, 0.0f, "[1x7]"});
    EXPECT_EQ(ResolveTextRefAt(db, 1, 3, 3), "text 2");

    const Error error = test::ErrorOf([&] { ResolveTextRefAt(db, 1, 3, 14); });
    EXPECT_EQ(
        std::string(error.what()),
        "'x' is not a valid integer value: the text reference \"[1x7]\" in table 1, column 3, "
        "row 14 (file \"/games/Zyrax 9/FrontEnd/zr9.ds\")");

    const Error outside = test::ErrorOf([&] { ResolveTextRefAt(db, 24, 3, 2); });
    EXPECT_EQ(std::string(outside.what()),
              "Range check error: table 24, column 3, row 2 is not in the file (file "
              "\"/games/Zyrax 9/FrontEnd/zr9.ds\")");
}

}  // namespace
}  // namespace zr9
