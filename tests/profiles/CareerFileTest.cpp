#include "profiles/CareerFile.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "tests/profiles/CareerFixture.h"
#include "tests/support/ErrorOf.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

using namespace std::string_literals;
using test::CareerBytes;
using test::CareerIntegerAt;
using test::MakeCareer;
using test::TempFolder;
using test::WriteCareerBytes;

class CareerFileTest : public ::testing::Test {
  protected:
    CareerFileTest() { state.GameFolder = MakeGameFolder(PathToUtf8(game.Path())); }

    // Loads the career of profile "Anna" as profile 2, expecting an error.
    Error LoadFailing() {
        try {
            LoadCareer(state, "Anna", 2);
        } catch (const Error& error) {
            return error;
        }
        ADD_FAILURE() << "the career was accepted";
        return Error("none");
    }

    TempFolder game;
    TState state;
};

TEST_F(CareerFileTest, ReadsCareersIntoFixedRoomWithoutSpareRows) {
    struct Case {
        const char* what;
        TCareer career;
    };
    const std::vector<Case> cases = {
        {"no tables", MakeCareer(0)},
        {"columns without values", MakeCareer(2, 3, 0)},
        {"25 tables of 36 columns", MakeCareer(25, 36, 2)},
    };
    for (const Case& c : cases) {
        const std::string bytes = WriteBlockFile(c.career, "career.zrc");
        WriteCareerBytes(game.Path(), "Anna", bytes);
        state.Careers[2] = MakeCareer(3, 3, 3, "OLD");

        LoadCareer(state, "Anna", 2);

        const TCareer& career = state.Careers[2];
        EXPECT_EQ(WriteBlockFile(career, "career.zrc"), bytes) << c.what;
        EXPECT_FALSE(career.ReadStopped) << c.what;
        EXPECT_EQ(career.Tables.Room(), 25) << c.what;
        for (std::int64_t t = 1; t <= career.TableCount; ++t) {
            const TDsTable& table = career.Tables[t];
            EXPECT_EQ(table.Columns.Room(), 36) << c.what;
            for (std::int64_t col = 1; col <= table.ColumnCount; ++col) {
                const TDsColumn& column = table.Columns[col];
                EXPECT_EQ(column.Values.Room(), column.ValueCount) << c.what;
            }
        }
    }
}

TEST_F(CareerFileTest, WhatDoesNotFitTheCareerIsARangeCheckErrorNamingTheFile) {
    const std::string oneCondition = CareerBytes(1);
    const std::size_t conditionCount = oneCondition.find("Cond") + 4;
    std::string manyConditions = oneCondition;
    manyConditions.replace(conditionCount, 2, "\x00\x01"s);  // 256
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"26 tables", CareerBytes(26, 1, 1)},
        {"37 columns", CareerBytes(2, 37, 1)},
        {"256 conditions", manyConditions},
    };
    for (const Case& c : cases) {
        const auto path = WriteCareerBytes(game.Path(), "Anna", c.bytes);
        const Error error = LoadFailing();
        EXPECT_EQ(error.Text(), "Range check error") << c.what;
        EXPECT_EQ(error.File(), PathToUtf8(path)) << c.what;
        EXPECT_TRUE(error.Offset()) << c.what;
    }
}

TEST_F(CareerFileTest, CutCareerIsReadBeyondEndOfFileNamingTheFileAndOffset) {
    const std::string whole = CareerBytes(2);
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{20}, std::size_t{33}, whole.size() / 2, whole.size() - 1}) {
        const auto path = WriteCareerBytes(game.Path(), "Anna", whole.substr(0, size));
        const Error error = LoadFailing();
        EXPECT_EQ(error.Text(), "Read beyond end of file") << size;
        EXPECT_EQ(error.File(), PathToUtf8(path)) << size;
        ASSERT_TRUE(error.Offset()) << size;
        EXPECT_LE(*error.Offset(), size);
    }
}

TEST_F(CareerFileTest, ValueOfUnknownKindEndsTheReadingAndTheCareerIsNeverWritten) {
    const TCareer whole = MakeCareer(5);
    std::string bytes = WriteBlockFile(whole, "career.zrc");
    // The integer tag of table 3, column 1, row 2 becomes a tag of no kind.
    const std::size_t damagedAt = CareerIntegerAt(bytes, 3, 1, 2);
    ASSERT_NE(damagedAt, std::string::npos);
    bytes[damagedAt] = '\x07';
    WriteCareerBytes(game.Path(), "Anna", bytes);

    LoadCareer(state, "Anna", 2);

    const TCareer& career = state.Careers[2];
    EXPECT_EQ(career.ReadStopped, (TDsReadStop{damagedAt, 3, 1}));
    EXPECT_EQ(career.TableCount, 5);
    for (std::int64_t t = 1; t <= 2; ++t) {
        TDsTable expected = whole.Tables[t];
        expected.Columns.Resize(36);
        EXPECT_EQ(career.Tables[t], expected) << "table " << t;
    }
    const TDsTable& third = career.Tables[3];
    EXPECT_EQ(third.Label, "Table3");
    const TDsColumn& damaged = third.Columns[1];
    EXPECT_EQ(damaged.ValueCount, 3);
    EXPECT_EQ(damaged.Values[1], whole.Tables[3].Columns[1].Values[1]);
    EXPECT_EQ(damaged.Values[2], TDsValue{});
    EXPECT_EQ(damaged.Values[3], TDsValue{});
    EXPECT_EQ(third.Columns[2], TDsColumn{});
    EXPECT_EQ(career.Tables[4], TDsTable{});
    EXPECT_EQ(career.Tables[5], TDsTable{});

    const Error error = test::ErrorOf([&] { WriteBlockFile(career, "career.zrc"); });
    EXPECT_EQ(error.Text(), "File was read only in part");
}

}  // namespace
}  // namespace zr9
