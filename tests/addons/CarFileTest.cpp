#include "addons/CarFile.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "ds/BlockFile.h"
#include "ds/ByteCodecs.h"
#include "tests/support/ErrorOf.h"
#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/CarFileWriter.h"

namespace zr9 {
namespace {

using gamegen::TCarFileContent;
using namespace std::string_literals;

struct TCarValues {
    std::string Brand;
    std::string Model;
    std::int32_t Score = 0;
    std::int32_t MenuClass = 0;
    bool operator==(const TCarValues&) const = default;
};

// The values a walk gives a car that held other values before.
TCarValues Taken(const TCarFileWalk& walk) {
    TCar car{"Folder", "Old brand", "Old model", " Old", 99, 99};
    TakeCarValues(walk.Scratch, car);
    return {car.Brand, car.Model, car.Score, car.MenuClass};
}

std::string Patched(std::string bytes, std::size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

// Where the string value `text` of row 2 begins (its tag byte) in a generated car file.
std::size_t StringValueAt(const std::string& bytes, const std::string& text) {
    const std::size_t at =
        bytes.find("\x10" + Int32ToBytes(static_cast<std::int32_t>(text.size())) + text);
    EXPECT_NE(at, std::string::npos) << text;
    return at;
}

// A car file of two tables whose second holds the model, score and menu class in columns 4,
// 5 and 8 of row 2 (row 1 holds zeros), and a third table if given.
std::string SmallCarFile(const gamegen::TBlockValue& model, const gamegen::TBlockValue& score,
                         const gamegen::TBlockValue& menuClass,
                         const std::vector<gamegen::TBlockTable>& more = {}) {
    gamegen::TBlockFile file = gamegen::MakeBlockFile("ZR9CARF\x01");
    file.Tables.push_back(gamegen::MakeTableOf(
        1, "CarInfo", 1, {{"Id", [](std::int32_t) { return gamegen::MakeInteger(7); }}}));
    gamegen::TBlockTable car = gamegen::MakeTable(2, "CarSetup");
    for (std::int32_t c = 1; c <= 8; ++c) {
        const gamegen::TBlockValue own = c == 4   ? model
                                         : c == 5 ? score
                                         : c == 8 ? menuClass
                                                  : gamegen::MakeInteger(1);
        car.Columns.push_back(gamegen::MakeColumn(
            c, "", 2, [&](std::int32_t r) { return r == 2 ? own : gamegen::MakeInteger(0); }));
    }
    file.Tables.push_back(car);
    file.Tables.insert(file.Tables.end(), more.begin(), more.end());
    return gamegen::BlockFileBytes(file);
}

TEST(CarFile, TakesTheCarFromRowTwoOfTableTwo) {
    struct Case {
        TCarFileContent content;
        TCarValues expected;
    };
    const std::vector<Case> cases = {
        {{"Alfa", "Spider", 120, 3, true}, {"Alfa", "Spider", 120, 3}},
        {{"", "Racer", -40, 2048, true}, {"", "Racer", -40, 2048}},
        // A 0 byte inside a string value stays part of it.
        {{"\xC9ra", std::string("Spi\0der", 7), 0, -1, true},
         {"\xC9ra", std::string("Spi\0der", 7), 0, -1}},
        // Cars made before brands were written: no column 105, so no brand at all.
        {{"Ghost", "Plain", 5, 1, false}, {"", "Plain", 5, 1}},
    };
    for (const Case& c : cases) {
        const TCarFileWalk walk = WalkCarFile(gamegen::CarFileBytes(c.content), "EditCar.car");
        EXPECT_FALSE(walk.Damage) << c.content.Model;
        EXPECT_EQ(Taken(walk), c.expected) << c.content.Model;
    }
}

TEST(CarFile, MissingOrOtherKindsOfValuesAreEmpty) {
    using gamegen::MakeFloat;
    using gamegen::MakeInteger;
    using gamegen::MakeString;
    struct Case {
        const char* what;
        std::string bytes;
    };
    gamegen::TBlockFile oneTable = gamegen::MakeBlockFile("ZR9CARF\x01");
    oneTable.Tables.push_back(gamegen::MakeTable(1, "CarInfo"));
    const std::vector<Case> cases = {
        {"kinds swapped", SmallCarFile(MakeInteger(3), MakeString("120"), MakeFloat(2.0f))},
        {"one table", gamegen::BlockFileBytes(oneTable)},
        {"header only", std::string(33, '\0')},
    };
    for (const Case& c : cases) {
        const TCarFileWalk walk = WalkCarFile(c.bytes, "EditCar.car");
        EXPECT_FALSE(walk.Damage) << c.what;
        EXPECT_EQ(Taken(walk), TCarValues{}) << c.what;
    }
}

TEST(CarFile, MalformedFileStopsTheWalkAtTheDamage) {
    const std::string bytes = gamegen::CarFileBytes({"Alfa Romeo", "Spider", 120, 3, true});
    // The brand is the last of the car's values: those before it are read, it is not.
    const std::size_t brandAt = StringValueAt(bytes, "Alfa Romeo");
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t offset;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"cut inside the brand", bytes.substr(0, brandAt + 8), brandAt + 5,
         "the file ends after " + std::to_string(brandAt + 8) + " bytes"},
        {"negative length", Patched(bytes, brandAt + 1, "\xFE\xFF\xFF\xFF"), brandAt,
         "a string value announces -2 bytes"},
        {"unknown tag", Patched(bytes, brandAt, "\x07"), brandAt,
         "a value of unknown kind (tag byte 7)"},
    };
    for (const Case& c : cases) {
        const TCarFileWalk walk = WalkCarFile(c.bytes, "EditCar.car");
        ASSERT_TRUE(walk.Damage) << c.what;
        EXPECT_EQ(walk.Damage->Offset, c.offset) << c.what;
        EXPECT_EQ(walk.Damage->Detail.substr(0, c.detail.size()), c.detail) << c.what;
        EXPECT_EQ(Taken(walk), (TCarValues{"", "Spider", 120, 3})) << c.what;
    }
    const TCarFileWalk empty = WalkCarFile("", "EditCar.car");
    ASSERT_TRUE(empty.Damage);
    EXPECT_EQ(empty.Damage->Offset, 8u);
}

TEST(CarFile, OnlyTheFirst128000BytesAreWalked) {
    // Table 3 holds a string value that reaches past byte 128,000, then an integer.
    const gamegen::TBlockTable long3 = gamegen::MakeTableOf(
        3, "", 2, {{"Long", [](std::int32_t r) {
                        return r == 1 ? gamegen::MakeString(std::string(130'000, 'x'))
                                      : gamegen::MakeInteger(1);
                    }}});
    const std::string bytes = SmallCarFile(gamegen::MakeString("Spider"), gamegen::MakeInteger(120),
                                           gamegen::MakeInteger(3), {long3});
    ASSERT_GT(bytes.size(), kCarFileReadLimit);
    struct Case {
        std::size_t size;
        bool damaged;
    };
    // A file that long stops quietly at the limit, whatever lies behind it; a shorter one
    // that ends there is cut.
    for (const Case& c : {Case{bytes.size(), false}, Case{kCarFileReadLimit, false},
                          Case{kCarFileReadLimit - 1, true}}) {
        const TCarFileWalk walk = WalkCarFile(bytes.substr(0, c.size), "EditCar.car");
        EXPECT_EQ(walk.Damage.has_value(), c.damaged) << c.size;
        EXPECT_EQ(Taken(walk), (TCarValues{"", "Spider", 120, 3})) << c.size;
        EXPECT_EQ(walk.Scratch.Tables[3].Columns[1].Values[1].Kind, kKindNone) << c.size;
    }
}

TEST(CarFile, MoreThanTheScratchHoldsIsARangeCheckError) {
    const std::string bytes = gamegen::CarFileBytes({"Alfa", "Spider", 120, 3, true});
    const std::size_t secondTable = bytes.find("NDTB", bytes.find("NDTB") + 1);
    const std::size_t conditions = bytes.find("Cond");
    ASSERT_NE(conditions, std::string::npos);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t offset;
    };
    const std::vector<Case> cases = {
        {"4 tables", Patched(bytes, 8, "\x04"), 8},
        {"513 columns", Patched(bytes, secondTable + 8, "\x01\x02"), secondTable + 8},
        {"256 conditions", Patched(bytes, conditions + 4, "\x00\x01"s), conditions + 4},
    };
    for (const Case& c : cases) {
        const Error error =
            test::ErrorOf([&] { WalkCarFile(c.bytes, "/game/AddOns/autos/Alfa/EditCar.car"); });
        EXPECT_EQ(error.Text(), "Range check error") << c.what;
        EXPECT_EQ(error.File(), "/game/AddOns/autos/Alfa/EditCar.car") << c.what;
        EXPECT_EQ(error.Offset(), c.offset) << c.what;
    }
}

// A conditions block of one condition, as the format puts it ahead of a column.
std::string ConditionsBlock(const std::string& text) {
    return "Cond" + Int32ToBytes(1) + Int32ToBytes(static_cast<std::int32_t>(text.size())) + text +
           '\0';
}

// What the database reader makes of the same bytes, with the texts it keeps.
TDsDatabase ReadAsDatabase(const std::string& bytes) {
    TDsDatabase db;
    ReadBlockFile(bytes, "EditCar.car", kDatabaseRoom, db);
    EXPECT_FALSE(db.ReadStopped);
    return db;
}

TEST(CarFile, WalksTheBlockFormatAsTheDatabaseReaderDoesButWhereCarFilesAreReadOtherwise) {
    const std::string car = gamegen::CarFileBytes({"Alfa", "Spider", 120, 3, true});
    const TDsDatabase generated = ReadAsDatabase(car);
    std::int64_t withConditions = 1;
    while (withConditions < generated.TableCount &&
           generated.Tables[withConditions].ConditionCount == 0) {
        ++withConditions;
    }
    ASSERT_GT(generated.Tables[withConditions].ColumnCount, 1);
    const std::string first = generated.Tables[withConditions].Conditions[1];
    // A second block ahead of the second column of the table whose first column has one.
    const std::size_t secondColumn = car.find("NDCO", car.find("NDCO", car.find("Cond")) + 4);
    struct Case {
        const char* what;
        std::string bytes;
        std::string carCondition, databaseCondition;  // that table's first condition
        bool keepsTextAfterZero;  // a text the car walk keeps whole, the database reader cuts
    };
    const std::vector<Case> cases = {
        {"as generated", car, first, first, false},
        {"a 0 byte inside a text", gamegen::CarFileBytes({"Alfa", "Spi\0der"s, 120, 3, true}),
         first, first, true},
        {"two conditions blocks", std::string(car).insert(secondColumn, ConditionsBlock("later")),
         "later", first + "later", false},
    };
    for (const Case& c : cases) {
        const TCarFileWalk walk = WalkCarFile(c.bytes, "EditCar.car");
        ASSERT_FALSE(walk.Damage) << c.what;
        const TDsDatabase db = ReadAsDatabase(c.bytes);
        ASSERT_EQ(walk.Scratch.TableCount, db.TableCount) << c.what;
        bool keptAfterZero = false;
        for (std::int64_t t = 1; t <= db.TableCount; ++t) {
            const TDsTable& walked = walk.Scratch.Tables[t];
            const TDsTable& read = db.Tables[t];
            ASSERT_EQ(walked.ColumnCount, read.ColumnCount) << c.what << ", table " << t;
            ASSERT_EQ(walked.ConditionCount, read.ConditionCount) << c.what << ", table " << t;
            for (std::int64_t j = 1; j <= read.ConditionCount; ++j) {
                if (t == withConditions && j == 1) {
                    EXPECT_EQ(walked.Conditions[j], c.carCondition) << c.what;
                    EXPECT_EQ(read.Conditions[j], c.databaseCondition) << c.what;
                } else {
                    EXPECT_EQ(walked.Conditions[j], read.Conditions[j]) << c.what << ", " << j;
                }
            }
            for (std::int64_t col = 1; col <= read.ColumnCount; ++col) {
                const TDsColumn& values = walked.Columns[col];
                ASSERT_EQ(values.ValueCount, read.Columns[col].ValueCount) << c.what;
                for (std::int64_t r = 1; r <= values.ValueCount; ++r) {
                    TDsValue walkedValue = values.Values[r];
                    const std::size_t zero = walkedValue.Text.find('\0');
                    keptAfterZero = keptAfterZero || zero != std::string::npos;
                    walkedValue.Text.resize(std::min(zero, walkedValue.Text.size()));
                    EXPECT_EQ(walkedValue, read.Columns[col].Values[r])
                        << c.what << ", table " << t << ", column " << col << ", row " << r;
                }
            }
        }
        EXPECT_EQ(keptAfterZero, c.keepsTextAfterZero) << c.what;
    }
}

}  // namespace
}  // namespace zr9
