#include "tools/gamegen/StockDatabase.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/DatabaseGrowth.h"
#include "tools/gamegen/FillerTables.h"
#include "tools/gamegen/StockTables.h"
#include "tools/gamegen/TextPool.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

// Filler tables with something of their own.
constexpr std::int32_t kTableWithoutColumns = 33;
constexpr std::int32_t kTableWithoutRows = 41;
constexpr std::array kTablesWithConditions{5, 22, 40};
constexpr std::int32_t kGrowthTable = 51;

constexpr std::array kLabels{"Menue"sv,  "Kamera"sv, "Licht"sv,  "Ton"sv,    "Wetter"sv,
                             "Regeln"sv, "Preise"sv, "Pokale"sv, "Replay"sv, "Reifen"sv,
                             ""sv,       "Tuning"sv, "Farben"sv, "Grafik"sv, "Hilfe"sv};

// Table ids are not the positions: the tool addresses tables by position only.
std::int32_t TableId(std::int32_t t) {
    return 100 + 3 * t;
}

TBlockTable FillerAt(TRandom& random, std::int32_t t) {
    std::string label(kLabels[static_cast<std::size_t>(t) % kLabels.size()]);
    if (t == kTableWithoutColumns) {
        return MakeTable(TableId(t), label);
    }
    const bool conditions = std::find(kTablesWithConditions.begin(), kTablesWithConditions.end(),
                                      t) != kTablesWithConditions.end();
    const std::int32_t rows = t == kTableWithoutRows ? 0 : random.Between(1, 40);
    return FillerTable(random, TableId(t), label, random.Between(1, 12), rows, conditions);
}

}  // namespace

TBlockFile MakeStockDatabase(const TStockDatabaseOptions& options) {
    TRandom random = TRandom(options.Seed).Fork("database");
    TTextPool texts;
    const std::vector<std::int32_t> raceCounts = StockRaceCounts(random);
    std::vector<TBlockTable> tables(kStockTableCount + 1);
    tables[kTrackTable] = StockTrackTable(random, texts, TableId(kTrackTable));
    tables[kSceneryTable] = StockSceneryTable(random, texts, TableId(kSceneryTable));
    tables[kMissionTable] = StockMissionTable(random, texts, TableId(kMissionTable), raceCounts);
    tables[kRaceTable] = StockRaceTable(random, TableId(kRaceTable), raceCounts);
    tables[kCarTable] = StockCarTable(random, TableId(kCarTable), options.StockCarCount);
    tables[kCarFolderTable] = StockCarFolderTable(TableId(kCarFolderTable), options.StockCarCount);
    tables[kTextTable] = texts.TextTable(random, TableId(kTextTable));

    TBlockFile db = MakeBlockFile("ZR9FEDB\x02");
    for (std::int32_t t = 1; t <= kStockTableCount; ++t) {
        TBlockTable& table = tables[static_cast<std::size_t>(t)];
        db.Tables.push_back(table.Columns.empty() ? FillerAt(random, t) : std::move(table));
    }
    if (options.Megabytes > 0) {
        const std::uint64_t target = static_cast<std::uint64_t>(options.Megabytes) << 20;
        const std::uint64_t natural = BlockFileBytes(db).size();
        if (target > natural) {
            GrowTable(random, db.Tables[kGrowthTable - 1], target - natural);
        }
    }
    return db;
}

}  // namespace zr9::gamegen
