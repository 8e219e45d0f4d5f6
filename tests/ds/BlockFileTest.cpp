/*
 * Pins the block file format from both sides: bytes read into a TDsDatabase, and a TDsDatabase
 * written back to bytes. The usual starting point is one small file image, kFile; a test swaps a
 * few bytes with Replace or changes the model, then compares the model, the rewritten bytes or the
 * error. Tests that go through LoadDatabase and SaveDatabase use a temporary folder and, where
 * there is a file, check that a failed load or save leaves its bytes alone. Tables, columns,
 * conditions and rows are numbered from 1.
 */
#include "ds/BlockFile.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "platform/PathText.h"
#include "tests/support/ErrorOf.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

using namespace std::string_literals;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// One table with two conditions (the first empty) and one column of five values: every fixed
// byte pattern of the format in a file small enough to read.
const std::string kHeader = "ZR9DSHDR\x01" + std::string(24, 'h');
// Counts and lengths take four bytes, low byte first, but VAiC holds a single byte. The s suffix
// keeps the zero bytes, which would otherwise end the string. An empty label is just its zero
// length, with no terminator.
const std::string kTable = "NDTBVAEn\x01\0\0\0VAId\x07\0\0\0VAiC\x05VALb\0\0\0\0"s;
// An empty condition still carries its terminator: after the count of 2 come four zero bytes of
// length and one more for the end. An empty label or string value has no such byte.
const std::string kConditions = "Cond\x02\0\0\0\0\0\0\0\0\x03\0\0\0a=b\0"s;
const std::string kColumn =
    "NDCOVAEn\x05\0\0\0VAId\x02\0\0\0VALb\x03\0\0\0Car\0VAiU\x09VASM\0\0\0\0VAST\x02\0\0\0ab\0"
    "VAIC\0\0\0\0VASC\0\0\0\0"s;
const std::string kValues =
    "\x01\xFF\xFF\xFF\xFF"  // integer -1
    "\x02\0\0\x80\x3F"      // float 1.0
    "\x10\0\0\0\0"          // empty string: no terminator
    "\x10\x03\0\0\0abc\0"   // "abc"
    "\x02\0\0\x20\xC0"s;    // float -2.5
const std::string kFile = kHeader + kTable + kConditions + kColumn + kValues;

TDsDatabase Read(const std::string& bytes) {
    TDsDatabase db;
    ReadBlockFile(bytes, "zr9.ds", kDatabaseRoom, db);
    return db;
}

// Changes the first match only, so "VAEn\x01" hits the table's column count, which stands ahead of
// the column's own VAEn. A pattern that isn't found fails the test and then makes
// std::string::replace throw, so a case can't pass on an unchanged file.
std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at, from.size(), to);
}

TEST(BlockFile, ReadsEveryFieldOfASmallFile) {
    const TDsDatabase db = Read(kFile);
    EXPECT_EQ(db.Header, kHeader);
    ASSERT_EQ(db.TableCount, 1);
    const TDsTable& table = db.Tables[1];
    EXPECT_EQ(table.Id, 7);
    EXPECT_EQ(table.VAiC, 5);
    EXPECT_EQ(table.Label, "");
    ASSERT_EQ(table.ConditionCount, 2);
    EXPECT_EQ(table.Conditions[1], "");
    EXPECT_EQ(table.Conditions[2], "a=b");
    const TDsColumn& column = table.Columns[1];
    EXPECT_EQ(column.Id, 2);
    EXPECT_EQ(column.Label, "Car");
    EXPECT_EQ(column.VAiU, 9);
    EXPECT_EQ(column.VAST, "ab");
    ASSERT_EQ(column.ValueCount, 5);
    EXPECT_EQ(column.Values[1], (TDsValue{kKindInteger, -1, 0.0f, ""}));
    EXPECT_EQ(column.Values[2], (TDsValue{kKindFloat, 0, 1.0f, ""}));
    EXPECT_EQ(column.Values[3], (TDsValue{kKindString, 0, 0.0f, ""}));
    EXPECT_EQ(column.Values[4], (TDsValue{kKindString, 0, 0.0f, "abc"}));
    EXPECT_EQ(column.Values[5], (TDsValue{kKindFloat, 0, -2.5f, ""}));
    EXPECT_FALSE(db.ReadStopped);
}

TEST(BlockFile, WritesBackByteForByte) {
    EXPECT_EQ(WriteBlockFile(Read(kFile), "zr9.ds"), kFile);
}

TEST(BlockFile, NegativeZeroIsWrittenAsZero) {
    TDsDatabase db = Read(kFile);
    db.Tables[1].Columns[1].Values.Set(2, {kKindFloat, 0, -0.0f, ""});
    EXPECT_EQ(WriteBlockFile(db, "zr9.ds"), Replace(kFile, "\x02\0\0\x80\x3F"s, "\x02\0\0\0\0"s));
}

// Files outside the round-trip conditions: what the next save makes of them.
TEST(BlockFile, NormalisesWhatItDoesNotKeep) {
    struct Case {
        const char* what;
        std::string input;
        std::string written;
    };
    // Only the low two bytes of a column or value count are kept: 01 00 01 00 is 65537 and reads
    // as 1. A text ends at its first 0 byte, so length 3 over "a", 0, "c" is written back as
    // length 1. If the byte after the text is not 0 it joins the text, and "abc" followed by X is
    // written with length 4. A conditions block without conditions is left out.
    const std::vector<Case> cases = {
        {"column count with upper bytes", Replace(kFile, "VAEn\x01\0\0\0"s, "VAEn\x01\0\x01\0"s),
         kFile},
        {"value count with upper bytes", Replace(kFile, "VAEn\x05\0\0\0"s, "VAEn\x05\0\x02\0"s),
         kFile},
        {"unknown tags", Replace(Replace(kFile, "NDTB", "XXXX"), "VASC", "YYYY"), kFile},
        {"label terminator", Replace(kFile, "Car\0"s, "CarX"), kFile},
        {"bytes after the last table", kFile + "trailing", kFile},
        {"string cut at a 0 byte", Replace(kFile, "abc\0"s, "a\0c\0"s),
         Replace(kFile, "\x10\x03\0\0\0abc\0"s, "\x10\x01\0\0\0a\0"s)},
        {"string whose terminator is not 0", Replace(kFile, "abc\0"s, "abcX"s),
         Replace(kFile, "\x10\x03\0\0\0abc\0"s, "\x10\x04\0\0\0abcX\0"s)},
        {"negative zero", Replace(kFile, "\x02\0\0\x80\x3F"s, "\x02\0\0\0\x80"s),
         Replace(kFile, "\x02\0\0\x80\x3F"s, "\x02\0\0\0\0"s)},
        {"NaN", Replace(kFile, "\x02\0\0\x80\x3F"s, "\x02\x01\0\xC0\x7F"s),
         Replace(kFile, "\x02\0\0\x80\x3F"s, "\x02\0\0\0\0"s)},
        {"conditions block of 0 conditions", Replace(kFile, kConditions, "Cond\0\0\0\0"s),
         Replace(kFile, kConditions, "")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteBlockFile(Read(c.input), "zr9.ds"), c.written) << c.what;
    }
}

// The rows of a loaded column that nothing changed are written as the bytes they were read
// from; every change is written as it is, wherever it stands.
TEST(BlockFile, WritesLoadedRowsAsReadAndChangedRowsAnew) {
    struct Case {
        const char* what;
        void (*change)(TDsColumn&);
        std::string written;
    };
    const std::string abc = "\x10\x03\0\0\0abc\0"s;
    const std::vector<Case> cases = {
        {"nothing changed", [](TDsColumn&) {}, kFile},
        {"a row among them set", [](TDsColumn& column) { column.Values.Set(4, TextValue("xy")); },
         Replace(kFile, abc, "\x10\x02\0\0\0xy\0"s)},
        {"the first row set alike",
         [](TDsColumn& column) { column.Values.Set(1, IntegerValue(-1)); }, kFile},
        {"a row added after them",
         [](TDsColumn& column) {
             // Row 6 lies in the spare room a loaded column gets, so no Resize is needed. Writing
             // goes by ValueCount, which has to be raised as well or the row would be left out.
             column.Values.Set(6, IntegerValue(2));
             column.ValueCount = 6;
         },
         Replace(kFile, "VAEn\x05"s, "VAEn\x06"s) + "\x01\x02\0\0\0"s},
        {"fewer rows counted", [](TDsColumn& column) { column.ValueCount = 4; },
         Replace(kFile.substr(0, kFile.find(abc) + abc.size()), "VAEn\x05"s, "VAEn\x04"s)},
        {"the room cut and grown again",
         [](TDsColumn& column) {
             // The cut drops row 5, and growing brings it back without a value. It then needs the
             // Set, since the writer refuses a counted row that has none.
             column.Values.Resize(4);
             column.Values.Resize(5);
             column.Values.Set(5, IntegerValue(9));
         },
         Replace(kFile, "\x02\0\0\x20\xC0"s, "\x01\x09\0\0\0"s)},
        {"the first rows kept apart",
         [](TDsColumn& column) {
             column.Values = column.Values.FirstRows(5);
             column.Values.Set(2, IntegerValue(3));
         },
         Replace(kFile, "\x02\0\0\x80\x3F"s, "\x01\x03\0\0\0"s)},
    };
    for (const Case& c : cases) {
        TDsDatabase db = Read(kFile);
        c.change(db.Tables[1].Columns[1]);
        EXPECT_EQ(WriteBlockFile(db, "zr9.ds"), c.written) << c.what;
        // A copy writes as the model it was made from.
        EXPECT_EQ(WriteBlockFile(TDsDatabase(db), "zr9.ds"), c.written) << c.what;
    }
}

TEST(BlockFile, ASecondConditionsBlockAppendsToTheFirst) {
    // Two columns, each with a conditions block ahead of it: the second block's condition is
    // appended to the first condition read, and its count is the table's.
    const std::string firstBlock = "Cond\x02\0\0\0\x02\0\0\0ab\0\x03\0\0\0a=b\0"s;
    const std::string twoColumns = Replace(kHeader + kTable, "VAEn\x01", "VAEn\x02") + firstBlock +
                                   kColumn + kValues + "Cond\x01\0\0\0\x02\0\0\0xy\0"s + kColumn +
                                   kValues;
    const TDsTable table = Read(twoColumns).Tables[1];
    // The first block gives "ab" and "a=b" with a count of 2. The second starts again at condition
    // 1, where "xy" is added to "ab", and its own count of 1 replaces the 2.
    EXPECT_EQ(table.ConditionCount, 1);
    EXPECT_EQ(table.Conditions[1], "abxy");
}

TEST(BlockFile, EveryCutOfAValidFileFailsAndLeavesTheFileAsItWas) {
    TempFolder folder;
    const auto path = folder / "zr9.ds";
    // Stops one byte short of the whole file, which is the only length that would load.
    for (std::size_t size = 0; size < kFile.size(); ++size) {
        const std::string cut = kFile.substr(0, size);
        WriteBytes(path, cut);
        TDsDatabase db;
        const Error error = test::ErrorOf([&] { LoadDatabase(db, path); });
        EXPECT_EQ(error.Text(), "Read beyond end of file") << size;
        EXPECT_EQ(error.File(), PathToUtf8(path));
        ASSERT_TRUE(error.Offset());
        EXPECT_LE(*error.Offset(), size);
        EXPECT_EQ(ReadBytes(path), cut);
    }
}

TEST(BlockFile, RejectsWhatTheFormatCannotHold) {
    struct Case {
        const char* what;
        std::string input;
        const char* text;
        std::size_t offset;
    };
    // This is 66: 33 bytes of header and 33 of table. The condition count follows the four-byte
    // tag, at 70.
    const std::size_t conditionsAt = kHeader.size() + kTable.size();
    // The search skips the empty string, whose tag 10 is followed by 0, and finds the tag of
    // "abc"; adding 1 gives the offset of its length.
    const std::size_t stringAt = kFile.find("\x10\x03") + 1;
    // Each error points at the number that was refused, or at the Cond tag when the block itself
    // is not allowed. The bytes 00 01 00 00 are 256 conditions, 00 A0 0F 00 is a length of
    // 1,024,000, and FF FF FF FF reads as -1.
    const std::vector<Case> cases = {
        {"256 conditions", Replace(kFile, "Cond\x02\0"s, "Cond\0\x01"s), "Range check error",
         conditionsAt + 4},
        {"string of 1,024,000 bytes", Replace(kFile, "\x10\x03\0\0\0"s, "\x10\0\xA0\x0F\0"s),
         "Range check error", stringAt},
        {"string of negative length", Replace(kFile, "\x10\x03\0\0\0"s, "\x10\xFF\xFF\xFF\xFF"s),
         "Range check error", stringAt},
        {"conditions but no columns",
         Replace(kFile, "VAEn\x01\0\0\0VAId\x07"s, "VAEn\0\0\0\0VAId\x07"s), "Unsupported table",
         conditionsAt},
    };
    for (const Case& c : cases) {
        const Error error = test::ErrorOf([&] { Read(c.input); });
        EXPECT_EQ(error.Text(), c.text) << c.what;
        EXPECT_EQ(error.File(), "zr9.ds") << c.what;
        EXPECT_EQ(error.Offset(), c.offset) << c.what;
    }
}

// An unknown tag does not make loading throw: the rows ahead of it stay, and ReadStopped records
// where reading ended. Saving must then fail, since writing the partial model would lose the rest
// of the file.
TEST(BlockFile, UnknownValueTagStopsReadingAndTheFileIsNeverWrittenBack) {
    TempFolder folder;
    const auto path = folder / "zr9.ds";
    const std::string damaged = Replace(kFile, "\x10\x03\0\0\0abc\0"s, "\x07\x03\0\0\0abc\0"s);
    WriteBytes(path, damaged);

    TDsDatabase db;
    LoadDatabase(db, path);
    EXPECT_EQ(db.ReadStopped, (TDsReadStop{kFile.find("\x10\x03"), 1, 1}));
    const TDsColumn& column = db.Tables[1].Columns[1];
    EXPECT_EQ(column.Values[3].Kind, kKindString);
    EXPECT_EQ(column.Values[4].Kind, kKindNone);

    const Error error = test::ErrorOf([&] { SaveDatabase(db, path); });
    EXPECT_EQ(error.Text(), "File was read only in part");
    EXPECT_EQ(error.File(), PathToUtf8(path));
    EXPECT_EQ(ReadBytes(path), damaged);

    // Where the table announces more columns than its bytes could hold, its count is cut to
    // the room it got, so that every column it counts is there to be looked at.
    const TDsDatabase crowded = Read(Replace(damaged, "VAEn\x01\0\0\0"s, "VAEn\xFF\xFF\0\0"s));
    ASSERT_TRUE(crowded.ReadStopped);
    const TDsTable& table = crowded.Tables[1];
    EXPECT_LT(table.ColumnCount, 65535);
    EXPECT_GE(table.ColumnCount, 1);
    // Every index from 1 to ColumnCount is valid then, although the file announced 65535.
    EXPECT_EQ(table.Columns.Room(), table.ColumnCount);
}

// A refusal has to leave the file on disk as it was. kFile is written once, ahead of the loop, so
// damage done by any case shows in its own check.
TEST(BlockFile, RefusesToWriteAModelItCouldNotReadBack) {
    struct Case {
        const char* what;
        void (*change)(TDsDatabase&);
    };
    // Row 6 is counted but was never set, so it has no value. Setting ColumnCount to 0 leaves the
    // two conditions behind, a table the reader refuses as well.
    const std::vector<Case> cases = {
        {"row without a value", [](TDsDatabase& db) { db.Tables[1].Columns[1].ValueCount = 6; }},
        {"label of 256 bytes", [](TDsDatabase& db) { db.Tables[1].Label = std::string(256, 'x'); }},
        {"conditions but no columns", [](TDsDatabase& db) { db.Tables[1].ColumnCount = 0; }},
        {"string value too long",
         [](TDsDatabase& db) {
             // Set takes the overlong text without complaint; the length limit is enforced when
             // saving.
             db.Tables[1].Columns[1].Values.Set(
                 4, {kKindString, 0, 0.0f, std::string(kMaxStringValueLength + 1, 'x')});
         }},
    };
    TempFolder folder;
    const auto path = folder / "zr9.ds";
    WriteBytes(path, kFile);
    for (const Case& c : cases) {
        TDsDatabase db = Read(kFile);
        c.change(db);
        const Error error = test::ErrorOf([&] { SaveDatabase(db, path); });
        EXPECT_EQ(error.Text(), "Range check error") << c.what;
        EXPECT_EQ(error.File(), PathToUtf8(path)) << c.what;
        EXPECT_EQ(ReadBytes(path), kFile) << c.what;
    }
}

// A column as long as the merged tables get: every row is written in its place, and a row
// that cannot be written is named by its number.
TEST(BlockFile, WritesEveryRowOfALongColumnInItsPlace) {
    constexpr std::int32_t kRows = 2500;
    TDsDatabase db = Read(kFile);
    TDsColumn& column = db.Tables[1].Columns[1];
    column.ValueCount = kRows;
    column.Values.Resize(kRows);
    for (std::int32_t r = 1; r <= kRows; ++r) {
        // The kind goes by r % 4: row 4 is an integer, row 5 the float 2.5, row 6 the text "6" and
        // row 7 an empty text. Encoded rows thus differ in length, and a misplaced one shifts
        // those after it. Halves of these numbers are exact in a float, so the rows can be
        // compared for equality.
        const TDsValue kinds[] = {{kKindInteger, r, 0.0f, ""},
                                  {kKindFloat, 0, static_cast<float>(r) / 2, ""},
                                  {kKindString, 0, 0.0f, std::to_string(r)},
                                  {kKindString, 0, 0.0f, ""}};
        column.Values.Set(r, kinds[r % 4]);
    }

    const TDsDatabase read = Read(WriteBlockFile(db, "zr9.ds"));
    ASSERT_EQ(read.Tables[1].Columns[1].ValueCount, kRows);
    for (std::int32_t r = 1; r <= kRows; ++r) {
        ASSERT_EQ(read.Tables[1].Columns[1].Values[r], column.Values[r]) << "row " << r;
    }

    // The first and last rows, and those where the writer takes up the next batch of rows.
    for (const std::int32_t r : {1, 256, 257, 2500}) {
        // A fresh copy for each r keeps the other rows writable, so the row named in the error can
        // only be r.
        TDsDatabase unwritable = db;
        unwritable.Tables[1].Columns[1].Values.Set(r, TDsValue{});
        const Error error = test::ErrorOf([&] { WriteBlockFile(unwritable, "zr9.ds"); });
        EXPECT_EQ(error.Detail(), "table 1, column 1, row " + std::to_string(r) +
                                      " has no value; the file is not written");
    }
}

TEST(BlockFile, LoadedColumnsHaveRoomForAddedRows) {
    // 49 tables of one column with two values each.
    TDsDatabase source;
    // A header is 33 bytes long, and the byte at index 8 holds the number of tables, so it must
    // agree with TableCount.
    source.Header = std::string(33, '\0');
    source.Header[8] = 49;
    source.TableCount = 49;
    source.Tables.Resize(49);
    for (std::int64_t t = 1; t <= 49; ++t) {
        TDsTable& table = source.Tables[t];
        table.ColumnCount = 1;
        table.Columns.Resize(1);
        table.Columns[1].ValueCount = 2;
        table.Columns[1].Values.Resize(2);
        table.Columns[1].Values.Set(1, {kKindInteger, 1, 0.0f, ""});
        table.Columns[1].Values.Set(2, {kKindInteger, 2, 0.0f, ""});
    }
    const TDsDatabase db = Read(WriteBlockFile(source, "zr9.ds"));
    for (std::int64_t t = 1; t <= 49; ++t) {
        // Tables 14, 16, 19 and 49 get 2047 spare rows and the others 9, which makes a room of
        // 2049 or 11 for the two values here.
        const bool extended = t == 14 || t == 16 || t == 19 || t == 49;
        const auto& values = db.Tables[t].Columns[1].Values;
        EXPECT_EQ(values.Room(), extended ? 2 + 2047 : 2 + 9) << "table " << t;
        EXPECT_EQ(values[values.Room()].Kind, kKindNone);
        EXPECT_THROW(values[values.Room() + 1], Error);
    }
    EXPECT_THROW(db.Tables[50], Error);
}

TEST(BlockFile, MissingFileIsReportedWithItsName) {
    TempFolder folder;
    TDsDatabase db;
    const Error error = test::ErrorOf([&] { LoadDatabase(db, folder / "zr9.ds"); });
    EXPECT_EQ(error.Text(), "File not found");
    EXPECT_EQ(error.File(), PathToUtf8(folder / "zr9.ds"));
}

}  // namespace
}  // namespace zr9
