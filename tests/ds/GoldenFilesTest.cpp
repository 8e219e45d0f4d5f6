// Files of the block format spelled out byte by byte, as a reader of the format's description
// would write them: the product reads them as spelled, and writes them back, and writes a
// model built here, to the very same bytes. Nothing here comes from the product's layout or
// from the generator, so that a fault in the product's reader or writer shows.
#include <gtest/gtest.h>

#include <string>

#include "addons/CarFile.h"
#include "ds/BlockFile.h"
#include "profiles/CareerFile.h"

namespace zr9 {
namespace {

using namespace std::string_literals;

// A header whose byte 8 is the table count.
std::string Header(char tables) {
    return "ZR9HEAD!"s + tables + std::string(24, '\xAB');
}
// The four strings of a column, all empty, after its VAiU byte.
const std::string kNoStrings = "VASM\0\0\0\0VAST\0\0\0\0VAIC\0\0\0\0VASC\0\0\0\0"s;

// The database: table 1 "Texts" (id 7, VAiC 1) with one condition and two columns, table 2
// without a label, with one column of no values.
const std::string kDatabase = Header('\x02') +
                              "NDTBVAEn\x02\0\0\0VAId\x07\0\0\0VAiC\x01VALb\x05\0\0\0Texts\0"s +
                              "Cond\x01\0\0\0\x03\0\0\0a=b\0"s +
                              "NDCOVAEn\x03\0\0\0VAId\x01\0\0\0VALb\x02\0\0\0Id\0VAiU\x04"s +
                              "VASM\0\0\0\0VAST\x03\0\0\0abc\0VAIC\0\0\0\0VASC\0\0\0\0"s +
                              "\x01\xFF\xFF\xFF\xFF"  // integer -1
                              "\x02\0\0\x80\x3F"      // float 1.0
                              "\x10\0\0\0\0"s +       // empty string: no terminator
                              "NDCOVAEn\x02\0\0\0VAId\x02\0\0\0VALb\0\0\0\0VAiU\0"s +
                              kNoStrings +
                              "\x10\x05\0\0\0Alpen\0"  // "Alpen"
                              "\x01\xB8\0\0\0"s +      // integer 184
                              "NDTBVAEn\x01\0\0\0VAId\x08\0\0\0VAiC\0VALb\0\0\0\0"s +
                              "NDCOVAEn\0\0\0\0VAId\x01\0\0\0VALb\0\0\0\0VAiU\0"s + kNoStrings;

// A career: one table "Tracks" of one column, a bought flag per track, and a float column.
const std::string kCareer = Header('\x01') +
                            "NDTBVAEn\x02\0\0\0VAId\x01\0\0\0VAiC\0VALb\x06\0\0\0Tracks\0"s +
                            "NDCOVAEn\x02\0\0\0VAId\x01\0\0\0VALb\0\0\0\0VAiU\0"s + kNoStrings +
                            "\x01\0\0\0\0"       // not bought
                            "\x01\x01\0\0\0"s +  // bought
                            "NDCOVAEn\x02\0\0\0VAId\x02\0\0\0VALb\0\0\0\0VAiU\0"s +
                            kNoStrings +
                            "\x02\0\0\0\x3F"      // float 0.5
                            "\x02\0\0\x20\xC0"s;  // float -2.5

// A column of two rows: integer 0, then `second`.
std::string CarColumn(const std::string& second) {
    return "NDCOVAEn\x02\0\0\0VAId\x01\0\0\0VALb\0\0\0\0VAiU\0"s + kNoStrings + "\x01\0\0\0\0"s +
           second;
}

// A car file: table 1 of one column; table 2 of 105 columns, a conditions block ahead of its
// first column and a second one ahead of its second; row 2 holds the model "Spi", a 0 byte
// and "der" in column 4, the score 120 in column 5, the menu class 3 in column 8 and the brand
// "Vexa" in column 105.
std::string CarFile() {
    std::string bytes = Header('\x02') + "NDTBVAEn\x01\0\0\0VAId\x01\0\0\0VAiC\0VALb\0\0\0\0"s +
                        CarColumn("\x01\x07\0\0\0"s) +
                        "NDTBVAEn\x69\0\0\0VAId\x02\0\0\0VAiC\0VALb\0\0\0\0"s;
    for (int c = 1; c <= 105; ++c) {
        if (c == 1) {
            bytes += "Cond\x01\0\0\0\x03\0\0\0old\0"s;
        } else if (c == 2) {
            bytes += "Cond\x01\0\0\0\x03\0\0\0new\0"s;
        }
        bytes += c == 4     ? CarColumn("\x10\x07\0\0\0Spi\0der\0"s)
                 : c == 5   ? CarColumn("\x01\x78\0\0\0"s)
                 : c == 8   ? CarColumn("\x01\x03\0\0\0"s)
                 : c == 105 ? CarColumn("\x10\x04\0\0\0Vexa\0"s)
                            : CarColumn("\x01\0\0\0\0"s);
    }
    return bytes;
}

TDsDatabase Read(const std::string& bytes, const TBlockFileRoom& room) {
    TDsDatabase db;
    ReadBlockFile(bytes, "golden", room, db);
    EXPECT_FALSE(db.ReadStopped);
    return db;
}

TDsColumn Column(std::int32_t id, std::string label, std::uint8_t vaiu, std::string vast,
                 const std::vector<TDsValue>& values) {
    TDsColumn column;
    column.ValueCount = static_cast<std::int32_t>(values.size());
    column.Id = id;
    column.VAiU = vaiu;
    column.Label = label;
    column.VAST = vast;
    column.Values.Resize(column.ValueCount);
    for (std::size_t r = 0; r < values.size(); ++r) {
        column.Values.Set(static_cast<std::int64_t>(r + 1), values[r]);
    }
    return column;
}

TDsTable Table(std::int32_t id, std::uint8_t vaic, std::string label,
               const std::vector<std::string>& conditions, const std::vector<TDsColumn>& columns) {
    TDsTable table;
    table.ColumnCount = static_cast<std::int32_t>(columns.size());
    table.Id = id;
    table.VAiC = vaic;
    table.Label = label;
    table.ConditionCount = static_cast<std::uint8_t>(conditions.size());
    table.Conditions.Resize(table.ConditionCount);
    for (std::size_t j = 0; j < conditions.size(); ++j) {
        table.Conditions[static_cast<std::int64_t>(j + 1)] = conditions[j];
    }
    table.Columns.Resize(table.ColumnCount);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        table.Columns[static_cast<std::int64_t>(c + 1)] = columns[c];
    }
    return table;
}

TDsValue FloatValue(float value) {
    return {kKindFloat, 0, value, ""};
}

// What the golden database and career hold, built field by field.
TDsDatabase BuiltDatabase() {
    TDsDatabase db;
    db.Header = Header('\x02');
    db.TableCount = 2;
    db.Tables.Resize(2);
    db.Tables[1] =
        Table(7, 1, "Texts", {"a=b"},
              {Column(1, "Id", 4, "abc", {IntegerValue(-1), FloatValue(1.0f), TextValue("")}),
               Column(2, "", 0, "", {TextValue("Alpen"), IntegerValue(184)})});
    db.Tables[2] = Table(8, 0, "", {}, {Column(1, "", 0, "", {})});
    return db;
}

TDsDatabase BuiltCareer() {
    TDsDatabase career;
    career.Header = Header('\x01');
    career.TableCount = 1;
    career.Tables.Resize(1);
    career.Tables[1] = Table(1, 0, "Tracks", {},
                             {Column(1, "", 0, "", {IntegerValue(0), IntegerValue(1)}),
                              Column(2, "", 0, "", {FloatValue(0.5f), FloatValue(-2.5f)})});
    return career;
}

TEST(GoldenFiles, ReadAsSpelledOut) {
    const TDsDatabase db = Read(kDatabase, kDatabaseRoom);
    ASSERT_EQ(db.TableCount, 2);
    const TDsTable& texts = db.Tables[1];
    EXPECT_EQ(std::tie(texts.Id, texts.VAiC, texts.Label, texts.ConditionCount),
              std::make_tuple(7, std::uint8_t{1}, std::string("Texts"), std::uint8_t{1}));
    EXPECT_EQ(texts.Conditions[1], "a=b");
    ASSERT_EQ(texts.ColumnCount, 2);
    const TDsColumn& ids = texts.Columns[1];
    EXPECT_EQ(std::tie(ids.Id, ids.VAiU), std::make_tuple(1, std::uint8_t{4}));
    EXPECT_EQ(std::string(ids.Label), "Id");
    EXPECT_EQ(std::string(ids.VAST), "abc");
    EXPECT_EQ(ids.Values[1], IntegerValue(-1));
    EXPECT_EQ(ids.Values[2], FloatValue(1.0f));
    EXPECT_EQ(ids.Values[3], TextValue(""));
    EXPECT_EQ(texts.Columns[2].Values[1], TextValue("Alpen"));
    EXPECT_EQ(texts.Columns[2].Values[2], IntegerValue(184));
    EXPECT_EQ(db.Tables[2].Columns[1].ValueCount, 0);
    // The database's rows have room behind them; a career's columns have none.
    EXPECT_EQ(ids.Values.Room(), 3 + 9);

    const TDsDatabase career = Read(kCareer, kCareerRoom);
    ASSERT_EQ(career.TableCount, 1);
    EXPECT_EQ(career.Tables.Room(), 25);
    EXPECT_EQ(career.Tables[1].Columns.Room(), 36);
    const TDsColumn& bought = career.Tables[1].Columns[1];
    EXPECT_EQ(bought.Values.Room(), 2);
    EXPECT_EQ(bought.Values[2], IntegerValue(1));
    EXPECT_EQ(career.Tables[1].Columns[2].Values[1], FloatValue(0.5f));
    EXPECT_EQ(career.Tables[1].Columns[2].Values[2], FloatValue(-2.5f));
}

TEST(GoldenFiles, WriteBackAndAModelBuiltHereWriteTheSameBytes) {
    EXPECT_EQ(WriteBlockFile(Read(kDatabase, kDatabaseRoom), "golden"), kDatabase);
    EXPECT_EQ(WriteBlockFile(Read(kCareer, kCareerRoom), "golden"), kCareer);
    // A model that was never read has no loaded bytes to copy: every byte is the writer's.
    EXPECT_EQ(WriteBlockFile(BuiltDatabase(), "golden"), kDatabase);
    EXPECT_EQ(WriteBlockFile(BuiltCareer(), "golden"), kCareer);
    // A row changed after loading is written anew in its place, as the career update does.
    TDsDatabase career = Read(kCareer, kCareerRoom);
    career.Tables[1].Columns[1].Values.Set(1, IntegerValue(1));
    EXPECT_EQ(WriteBlockFile(career, "golden"),
              std::string(kCareer).replace(kCareer.find("\x01\0\0\0\0"s), 5, "\x01\x01\0\0\0"s));
}

TEST(GoldenFiles, TheCarScanTakesItsValuesAsSpelledOut) {
    const std::string car = CarFile();
    const TCarFileWalk walk = WalkCarFile(car, "EditCar.car");
    EXPECT_FALSE(walk.Damage);
    TCar taken;
    TakeCarValues(walk.Scratch, taken);
    EXPECT_EQ(std::tie(taken.Brand, taken.Model, taken.Score, taken.MenuClass),
              std::make_tuple(std::string("Vexa"), "Spi\0der"s, 120, 3));
    ASSERT_EQ(walk.Scratch.TableCount, 2);
    EXPECT_EQ(walk.Scratch.Tables[2].ColumnCount, 105);
    // The car scan's rules, against the database's on the same bytes: a second conditions
    // block replaces the first one's texts, and a text keeps the bytes after a 0 byte.
    EXPECT_EQ(walk.Scratch.Tables[2].Conditions[1], "new");
    const TDsDatabase db = Read(car, kDatabaseRoom);
    EXPECT_EQ(db.Tables[2].Conditions[1], "oldnew");
    EXPECT_EQ(db.Tables[2].Columns[4].Values[2], TextValue("Spi"));

    // Cut inside the brand, the file is damaged where the brand's bytes begin; the values
    // before it are read.
    const std::size_t brandBytes = car.rfind("Vexa");
    const TCarFileWalk cut = WalkCarFile(car.substr(0, brandBytes + 2), "EditCar.car");
    ASSERT_TRUE(cut.Damage);
    EXPECT_EQ(cut.Damage->Offset, brandBytes);
    TCar partly;
    TakeCarValues(cut.Scratch, partly);
    EXPECT_EQ(std::tie(partly.Brand, partly.Model, partly.Score),
              std::make_tuple(std::string(), "Spi\0der"s, 120));
}

}  // namespace
}  // namespace zr9
