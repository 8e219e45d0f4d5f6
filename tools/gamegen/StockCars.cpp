#include "tools/gamegen/StockCars.h"

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/ColumnValues.h"
#include "tools/gamegen/FillerTables.h"
#include "tools/gamegen/InventedNames.h"
#include "tools/gamegen/StockLayout.h"
#include "tools/gamegen/StockTables.h"

namespace zr9::gamegen {

namespace {

constexpr std::int32_t kCarColumns = 46;

std::string FolderOf(std::int32_t car) {
    std::string folder = StockCarBrand(car) + '_' + StockCarModel(car);
    for (char& c : folder) {
        if (c == ' ') {
            c = '_';
        }
    }
    return folder;
}

}  // namespace

std::string StockCarBrand(std::int32_t car) {
    return CarBrand(car - 1);
}
std::string StockCarModel(std::int32_t car) {
    return CarModel(car - 1);
}

TBlockTable StockCarTable(TRandom& random, std::int32_t id, std::int32_t carCount) {
    // Row 1 is no car: its texts are empty and its numbers 0. Row r is stock car r - 1.
    std::vector<TColumnPlan> columns{
        {"ID", RowIds()},
        {"Ordner", RowIds()},
        {"Modell", [](std::int32_t r) { return MakeString(r == 1 ? "" : StockCarModel(r - 1)); }},
        // Scores are multiples of 5, so cars of one class sometimes share one.
        {"Punkte",
         [&random](std::int32_t r) {
             return MakeInteger(r == 1 ? 0 : random.Between(10, 198) * 5);
         }},
        {"Leistung", [&random](std::int32_t) { return FillerValue(random, 1); }},
        {"Sound",
         [](std::int32_t r) { return MakeString("engine" + std::to_string(r % 7) + ".wav"); }},
        // Stock car 1 is in menu class 1, so that class always holds a stock car.
        {"Klasse",
         [&random](std::int32_t r) {
             return MakeInteger(r == 1 ? 0 : r == 2 ? kClassOfFirstStockCar : random.Between(1, 8));
         }},
    };
    while (static_cast<std::int32_t>(columns.size()) < kStockCarBrandColumn - 1) {
        const std::int32_t shape = random.Between(0, kFillerShapes - 1);
        columns.push_back({"Wert" + std::to_string(columns.size() + 1),
                           [&random, shape](std::int32_t) { return FillerValue(random, shape); }});
    }
    columns.push_back(
        {"Marke", [](std::int32_t r) { return MakeString(r == 1 ? "" : StockCarBrand(r - 1)); }});
    while (static_cast<std::int32_t>(columns.size()) < kCarColumns) {
        columns.push_back({"Extra" + std::to_string(columns.size() + 1),
                           [&random](std::int32_t) { return FillerValue(random, 0); }});
    }
    return MakeTableOf(id, "Autos", carCount + 1, columns);
}

TBlockTable StockCarFolderTable(std::int32_t id, std::int32_t carCount) {
    return MakeTableOf(
        id, "AutoOrdner", carCount + 1,
        {
            {"ID", RowIds()},
            {"Ordner", [](std::int32_t r) { return MakeString(r == 1 ? "" : FolderOf(r - 1)); }},
            {"Geladen", [](std::int32_t r) { return MakeInteger(r == 1 ? 0 : 1); }},
        });
}

}  // namespace zr9::gamegen
