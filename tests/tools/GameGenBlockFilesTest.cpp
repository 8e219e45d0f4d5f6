#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "ds/BlockFile.h"
#include "ds/TextRef.h"
#include "profiles/CareerFile.h"
#include "tests/support/GeneratedFiles.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/CarFileWriter.h"
#include "tools/gamegen/CareerBuilder.h"
#include "tools/gamegen/StockDatabase.h"

namespace zr9::gamegen {
namespace {

using test::ReadBack;

// Every value of the model set anew: the writer then writes each from its kind and payload,
// not as the bytes it was read from.
TDsDatabase WithEveryValueSetAnew(TDsDatabase db) {
    for (std::int64_t t = 1; t <= db.TableCount; ++t) {
        TDsTable& table = db.Tables[t];
        for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
            TDsValueList fresh;
            fresh.Resize(table.Columns[c].Values.Room());
            for (std::int64_t r = 1; r <= table.Columns[c].ValueCount; ++r) {
                fresh.Set(r, table.Columns[c].Values[r]);
            }
            table.Columns[c].Values = std::move(fresh);
        }
    }
    return db;
}

// The tool reads the bytes back completely and writes them again, unchanged: as it read them,
// and from the values alone.
void ExpectRoundTrip(const std::string& bytes, const TBlockFileRoom& room,
                     const std::string& what) {
    TDsDatabase read;
    ReadBlockFile(bytes, what, room, read);
    ASSERT_FALSE(read.ReadStopped) << what;
    EXPECT_EQ(WriteBlockFile(read, what), bytes) << what;
    EXPECT_EQ(WriteBlockFile(WithEveryValueSetAnew(read), what), bytes) << what << ", set anew";
}

std::int32_t Rows(const TDsDatabase& db, std::int64_t t, std::int64_t c) {
    return db.Tables[t].Columns[c].ValueCount;
}

TEST(GameGenBlockFiles, EveryGeneratedFileRoundTripsByteForByte) {
    struct Case {
        std::string what;
        TBlockFile file;
        TBlockFileRoom room;
    };
    const std::vector<Case> cases{
        {"database", MakeStockDatabase({}), kDatabaseRoom},
        {"database, other seed and car count", MakeStockDatabase({.Seed = 77, .StockCarCount = 3}),
         kDatabaseRoom},
        {"grown database", MakeStockDatabase({.Seed = 5, .Megabytes = 2}), kDatabaseRoom},
        {"career", MakeCareer({}), kCareerRoom},
        {"career, other seed", MakeCareer({.Seed = 9, .PlayerName = "R\xFAni", .StockCarCount = 1}),
         kCareerRoom},
        {"car", CarFile({"Vexa", "Strix", 120, 3, true}), kDatabaseRoom},
        {"car without brand column", CarFile({"", "Gale", 0, 0, false}), kDatabaseRoom},
    };
    for (const Case& c : cases) {
        ExpectRoundTrip(BlockFileBytes(c.file), c.room, c.what);
    }
}

TEST(GameGenStockDatabase, HasTheTablesTheToolReadsInTheirShapes) {
    const TDsDatabase db = ReadBack(MakeStockDatabase({.StockCarCount = 52}), kDatabaseRoom);
    ASSERT_GE(db.TableCount, 49);

    // Tracks: 184 rows in every column but 14 and 15; each track's scenery is a stock one.
    ASSERT_GE(db.Tables[14].ColumnCount, 27);
    for (std::int64_t c = 1; c <= db.Tables[14].ColumnCount; ++c) {
        if (c != 14 && c != 15) {
            EXPECT_EQ(Rows(db, 14, c), 184) << "column " << c;
        }
    }
    EXPECT_NE(Rows(db, 14, 14), 184);
    ASSERT_GE(db.Tables[16].ColumnCount, 10);
    EXPECT_EQ(Rows(db, 16, 1), 7);
    ASSERT_GE(db.Tables[19].ColumnCount, 18);
    EXPECT_EQ(Rows(db, 19, 1), 74);
    ASSERT_GE(db.Tables[49].ColumnCount, 44);
    EXPECT_EQ(Rows(db, 49, 1), 128);
    ASSERT_GE(db.Tables[24].ColumnCount, 44);
    EXPECT_EQ(Rows(db, 24, 3), 53);
    EXPECT_EQ(Rows(db, 24, 44), 53);
    EXPECT_EQ(ValueAt(db, 24, 44, 2).Kind, kKindString);
    EXPECT_FALSE(ValueAt(db, 24, 44, 2).Text.empty());

    // Names are references into the text table, and resolve to real names.
    for (const auto& [t, c, r] :
         {std::tuple{14, 4, 1}, {14, 4, 184}, {16, 5, 2}, {16, 5, 7}, {19, 7, 2}, {19, 7, 74}}) {
        const std::string reference = ValueAt(db, t, c, r).Text;
        ASSERT_EQ(reference.front(), '[') << t << "/" << c << "/" << r;
        EXPECT_GT(ResolveTextRef(db, reference).size(), 3u) << reference;
    }

    // A scenery's free-ride track is one of its own tracks.
    for (std::int64_t r = 2; r <= 7; ++r) {
        const std::int32_t trackRow = ValueAt(db, 16, 8, r).IntValue + 1;
        EXPECT_EQ(ValueAt(db, 14, 2, trackRow).IntValue, ValueAt(db, 16, 1, r).IntValue) << r;
    }

    // The races of each mission (column 6) are the race rows that name it (column 31).
    std::map<std::int32_t, std::int32_t> racesOfMission;
    for (std::int64_t r = 1; r <= 128; ++r) {
        ++racesOfMission[ValueAt(db, 49, 31, r).IntValue];
    }
    for (std::int64_t r = 1; r <= 74; ++r) {
        const auto found = racesOfMission.find(ValueAt(db, 19, 1, r).IntValue);
        EXPECT_EQ(found == racesOfMission.end() ? 0 : found->second, ValueAt(db, 19, 6, r).IntValue)
            << "mission row " << r;
    }

    // The stock mission tree has several top-level nodes, and nodes with children.
    std::map<std::int32_t, int> missionsOfClass;
    for (std::int64_t r = 2; r <= 74; ++r) {
        ++missionsOfClass[ValueAt(db, 19, 15, r).IntValue];
    }
    EXPECT_GE(missionsOfClass.size(), 3u);
    EXPECT_LT(missionsOfClass.size(), 73u);
}

TEST(GameGenStockDatabase, GrowsToTheAskedSizeAndKeepsItsShapes) {
    const std::string bytes = BlockFileBytes(MakeStockDatabase({.Megabytes = 3}));
    const auto target = std::int64_t{3} << 20;
    EXPECT_LT(std::abs(static_cast<std::int64_t>(bytes.size()) - target), 4096) << bytes.size();
    const TDsDatabase db = test::ReadBlockBytes(bytes, kDatabaseRoom);
    for (const auto& [t, rows] : {std::pair{14, 184}, {16, 7}, {19, 74}, {49, 128}, {24, 53}}) {
        EXPECT_EQ(Rows(db, t, 1), rows) << "table " << t;
    }
    for (std::int64_t t = 1; t <= db.TableCount; ++t) {
        for (std::int64_t c = 1; c <= db.Tables[t].ColumnCount; ++c) {
            EXPECT_LE(Rows(db, t, c), 65535);
        }
    }
}

TEST(GameGenCareer, HasTheRowsTheCareerUpdateKeepsParallel) {
    const TCareer career = ReadBack(MakeCareer({.StockCarCount = 40}), kCareerRoom);
    ASSERT_GE(career.TableCount, 17);
    ASSERT_GE(career.Tables[8].ColumnCount, 10);
    for (std::int64_t c = 1; c <= 10; ++c) {
        ASSERT_EQ(Rows(career, 8, c), 184) << "column " << c;
        EXPECT_EQ(ValueAt(career, 8, c, 1).Kind, c <= 4 ? kKindInteger : kKindString) << c;
    }
    std::set<std::int32_t> boughtFlags;
    for (std::int64_t r = 1; r <= 184; ++r) {
        boughtFlags.insert(ValueAt(career, 8, 1, r).IntValue);
    }
    EXPECT_EQ(boughtFlags, (std::set<std::int32_t>{0, 1}));
    EXPECT_EQ(Rows(career, 9, 1), 6);
    EXPECT_EQ(ValueAt(career, 9, 1, 1).IntValue, 1);
    ASSERT_GE(career.Tables[10].ColumnCount, 4);
    EXPECT_EQ(Rows(career, 10, 4), 74);
    EXPECT_EQ(Rows(career, 13, 1), 40);
    EXPECT_EQ(ValueAt(career, 13, 1, 40).Kind, kKindInteger);
    ASSERT_GE(career.Tables[17].ColumnCount, 3);
    EXPECT_EQ(Rows(career, 17, 3), 128);
}

TEST(GameGenCarFile, PutsTheCarsValuesWhereTheCarScanReadsThem) {
    for (const TCarFileContent& car :
         {TCarFileContent{"Vexa", "Strix", 120, 3, true}, TCarFileContent{"", "Gale", 95, 8, true},
          TCarFileContent{"", "Thorn", 450, 2, false}}) {
        const std::string bytes = CarFileBytes(car);
        EXPECT_LT(bytes.size(), 128'000u);
        const TDsDatabase file = test::ReadBlockBytes(bytes, kDatabaseRoom);
        ASSERT_GE(file.TableCount, 2);
        ASSERT_LE(file.TableCount, 3);
        EXPECT_EQ(ValueAt(file, 2, 4, 2), TextValue(car.Model));
        EXPECT_EQ(ValueAt(file, 2, 5, 2), IntegerValue(car.Score));
        EXPECT_EQ(ValueAt(file, 2, 8, 2), IntegerValue(car.MenuClass));
        if (car.HasBrandColumn) {
            ASSERT_GE(file.Tables[2].ColumnCount, 105) << car.Model;
            EXPECT_EQ(ValueAt(file, 2, 105, 2), TextValue(car.Brand));
        } else {
            EXPECT_EQ(file.Tables[2].ColumnCount, 104) << car.Model;
        }
    }
}

}  // namespace
}  // namespace zr9::gamegen
