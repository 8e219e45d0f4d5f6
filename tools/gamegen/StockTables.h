#pragma once

#include <cstdint>
#include <vector>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/Random.h"
#include "tools/gamegen/TextPool.h"

namespace zr9::gamegen {

// The tables of the stock database that the tool reads or extends, each in the shape the
// game gives it. Names go into the text pool and the tables hold references to them.

// Table 14: 184 tracks in 28 columns; columns 14 and 15 hold fewer rows than the others.
TBlockTable StockTrackTable(TRandom& random, TTextPool& texts, std::int32_t id);
// Table 16: row 1 and the six stock sceneries, 10 columns.
TBlockTable StockSceneryTable(TRandom& random, TTextPool& texts, std::int32_t id);

// How many races each row of the mission table has (row 1, no mission, has none); they
// add up to the 128 stock races.
std::vector<std::int32_t> StockRaceCounts(TRandom& random);
// Table 19: row 1 and the 73 stock missions, 19 columns; mission classes repeat, so the
// stock mission tree has several top-level nodes with children.
TBlockTable StockMissionTable(TRandom& random, TTextPool& texts, std::int32_t id,
                              const std::vector<std::int32_t>& raceCounts);
// Table 49: the 128 stock races, mission by mission, 46 columns.
TBlockTable StockRaceTable(TRandom& random, std::int32_t id,
                           const std::vector<std::int32_t>& raceCounts);

// Table 24: row 1 (no car) and `carCount` stock cars, 46 columns (brand in column 44).
TBlockTable StockCarTable(TRandom& random, std::int32_t id, std::int32_t carCount);
// Table 30: the cars' folder names in column 2, one row per row of table 24.
TBlockTable StockCarFolderTable(std::int32_t id, std::int32_t carCount);

}  // namespace zr9::gamegen
