#include "tools/gamegen/CarFileWriter.h"

#include <optional>

#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/FillerTables.h"

namespace zr9::gamegen {

namespace {

constexpr std::int32_t kSetupColumnsWithBrand = 108;
constexpr std::int32_t kSetupColumnsWithoutBrand = kCarBrandColumn - 1;
// Row 1 holds the editor's defaults, row 2 the car, row 3 its tuned variant.
constexpr std::int32_t kSetupRows = 3;

// The value of the car's own columns in row r; nothing for the other columns.
std::optional<TBlockValue> CarValue(const TCarFileContent& car, std::int32_t column,
                                    std::int32_t r) {
    const bool own = r == kCarValueRow;
    switch (column) {
        case kCarModelColumn:
            return MakeString(own ? car.Model : r == 1 ? "" : car.Model + " Tuned");
        case kCarScoreColumn:
            return MakeInteger(own ? car.Score : r == 1 ? 0 : car.Score + 25);
        case kCarMenuClassColumn:
            return MakeInteger(own ? car.MenuClass : r == 1 ? 0 : car.MenuClass);
        case kCarBrandColumn:
            return MakeString(r == 1 ? "" : car.Brand);
        default:
            return std::nullopt;
    }
}

TBlockTable SetupTable(TRandom& random, const TCarFileContent& car) {
    TBlockTable table = MakeTable(2, "CarSetup", 1);
    const std::int32_t columns =
        car.HasBrandColumn ? kSetupColumnsWithBrand : kSetupColumnsWithoutBrand;
    for (std::int32_t c = 1; c <= columns; ++c) {
        const std::int32_t shape = random.Between(0, kFillerShapes - 1);
        TBlockColumn column =
            MakeColumn(c - 1, "P" + std::to_string(c), kSetupRows, [&](std::int32_t r) {
                return CarValue(car, c, r).value_or(FillerValue(random, shape));
            });
        DecorateColumn(random, column);
        table.Columns.push_back(std::move(column));
    }
    return table;
}

}  // namespace

TBlockFile CarFile(const TCarFileContent& car) {
    TRandom random(SeedOf(car.Brand + '\n' + car.Model + '\n' + std::to_string(car.Score)));
    TBlockFile file = MakeBlockFile("ZR9CARF\x01");
    file.Tables = {FillerTable(random, 1, "CarInfo", 6, 2, true), SetupTable(random, car),
                   FillerTable(random, 3, "", 4, 5, false)};
    return file;
}

std::string CarFileBytes(const TCarFileContent& car) {
    return BlockFileBytes(CarFile(car));
}

}  // namespace zr9::gamegen
