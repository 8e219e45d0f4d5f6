#include "tools/gamegen/CarFileWriter.h"

#include "ds/BlockFile.h"
#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/FillerTables.h"

namespace zr9::gamegen {

namespace {

constexpr std::int32_t kSetupColumnsWithBrand = 108;
constexpr std::int32_t kSetupColumnsWithoutBrand = kCarFileBrandColumn - 1;
// Row 1 holds the editor's defaults, row 2 the car, row 3 its tuned variant.
constexpr std::int32_t kSetupRows = 3;

// The value of the car's own columns in row r; nothing for the other columns.
std::optional<TDsValue> CarValue(const TCarFileContent& car, std::int32_t column, std::int32_t r) {
    const bool own = r == kCarFileValueRow;
    switch (column) {
        case kCarFileModelColumn:
            return MakeString(own ? car.Model : r == 1 ? "" : car.Model + " Tuned");
        case kCarFileScoreColumn:
            return MakeInteger(own ? car.Score : r == 1 ? 0 : car.Score + 25);
        case kCarFileMenuClassColumn:
            return MakeInteger(own ? car.MenuClass : r == 1 ? 0 : car.MenuClass);
        case kCarFileBrandColumn:
            return MakeString(r == 1 ? "" : car.Brand);
        default:
            return std::nullopt;
    }
}

TDsTable SetupTable(TRandom& random, const TCarFileContent& car) {
    TDsTable table = MakeTable(2, "CarSetup", 1);
    const std::int32_t columns =
        car.HasBrandColumn ? kSetupColumnsWithBrand : kSetupColumnsWithoutBrand;
    for (std::int32_t c = 1; c <= columns; ++c) {
        const std::int32_t shape = random.Between(0, kFillerShapes - 1);
        TDsColumn column =
            MakeColumn(c - 1, "P" + std::to_string(c), kSetupRows, [&](std::int32_t r) {
                return CarValue(car, c, r).value_or(FillerValue(random, shape));
            });
        DecorateColumn(random, column);
        AddColumn(table, std::move(column));
    }
    return table;
}

}  // namespace

TDsDatabase CarFile(const TCarFileContent& car) {
    TRandom random(SeedOf(car.Brand + '\n' + car.Model + '\n' + std::to_string(car.Score)));
    TDsDatabase file = MakeBlockFile("ZR9CARF\x01");
    AddTable(file, FillerTable(random, 1, "CarInfo", 6, 2, true));
    AddTable(file, SetupTable(random, car));
    AddTable(file, FillerTable(random, 3, "", 4, 5, false));
    return file;
}

std::string CarFileBytes(const TCarFileContent& car) {
    return WriteBlockFile(CarFile(car), "EditCar.car");
}

}  // namespace zr9::gamegen
