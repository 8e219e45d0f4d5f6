#include "tools/gamegen/FillerTables.h"

#include <array>
#include <string_view>

#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

constexpr std::array kIntegers{-1, 0, 1, 2, 3, 10, 255, 256, 1000, 65535, 65536, -100, 2147483647};
constexpr std::array kFloats{1.0f, -2.5f, 0.5f, 0.0f, 0.25f, 100.0f, 9.81f, -0.125f, 3.5f, 1e-3f};
// Letters beyond ASCII are Windows-1252 bytes in octal escapes.
constexpr std::array kWords{"Grip"sv,    "Boost"sv,     "Wet"sv,    "Dry"sv,       "Gravel"sv,
                            "Night"sv,   "Dusk"sv,      "Tarmac"sv, "Stra\337e"sv, "Gr\366\337e"sv,
                            "Caf\351"sv, "Ma\361ana"sv, "<none>"sv, "---"sv,       "--:--.--"sv,
                            "default"sv, "menu_bg"sv,   "Horn"sv};
constexpr std::array kLabels{"Wert"sv,  "Faktor"sv, "Zeit"sv,    "Flag"sv, "Name"sv,
                             "Modus"sv, "Stufe"sv,  "Gewicht"sv, "Bild"sv, "Ton"sv};
constexpr std::array kConditions{"Gang>=3"sv, ""sv, "Modus=Karriere"sv, "Wetter!=Regen"sv,
                                 "Stufe<5"sv};

std::string FillerText(TRandom& random) {
    if (random.Chance(15)) {
        return {};
    }
    std::string text(random.Pick(kWords));
    if (random.Chance(40)) {
        text += ' ';
        text += std::to_string(random.Between(1, 999));
    }
    return text;
}

std::string FillerLabel(TRandom& random, std::int32_t id) {
    if (random.Chance(10)) {
        return {};
    }
    return std::string(random.Pick(kLabels)) + std::to_string(id);
}

}  // namespace

TBlockValue FillerValue(TRandom& random, std::int32_t shape) {
    switch (shape) {
        case 0:
            return MakeInteger(random.Chance(50) ? random.Pick(kIntegers)
                                                 : random.Between(-5000, 5000));
        case 1:
            return MakeFloat(random.Chance(50)
                                 ? random.Pick(kFloats)
                                 : static_cast<float>(random.Between(-800, 800)) / 8.0f);
        case 2:
            return MakeString(FillerText(random));
        case 3:  // flags
            return MakeInteger(random.Between(0, 1));
        default:  // a column of mixed kinds
            return FillerValue(random, random.Between(0, 2));
    }
}

void DecorateColumn(TRandom& random, TBlockColumn& column) {
    column.VAiU = static_cast<std::uint8_t>(random.Between(0, 3));
    if (random.Chance(30)) {
        column.VASM = random.Chance(50) ? "%d" : "%.2f";
    }
    if (random.Chance(20)) {
        column.VAIC = "0";
    }
    if (random.Chance(10)) {
        column.VASC = "Std";
    }
}

TBlockColumn FillerColumn(TRandom& random, std::int32_t id, std::int32_t rows) {
    const std::int32_t shape = random.Between(0, kFillerShapes - 1);
    TBlockColumn column = MakeColumn(id, FillerLabel(random, id), rows,
                                     [&](std::int32_t) { return FillerValue(random, shape); });
    DecorateColumn(random, column);
    return column;
}

TBlockTable FillerTable(TRandom& random, std::int32_t id, std::string label, std::int32_t columns,
                        std::int32_t rows, bool conditions) {
    TBlockTable table =
        MakeTable(id, std::move(label), static_cast<std::uint8_t>(random.Between(0, 2)));
    if (conditions && columns > 0) {  // a table without columns cannot carry conditions
        table.Conditions.assign(kConditions.begin(), kConditions.end());
    }
    for (std::int32_t c = 1; c <= columns; ++c) {
        table.Columns.push_back(FillerColumn(random, c * 10 + 1, rows));
    }
    return table;
}

}  // namespace zr9::gamegen
