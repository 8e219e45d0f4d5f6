#include "tools/gamegen/DatabaseGrowth.h"

#include <array>
#include <string_view>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/FillerTables.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

constexpr std::int32_t kRowsPerColumn = 60'000;
// What a column costs in the file besides its values: fixed part, label, unit strings.
constexpr std::uint64_t kColumnOverhead = 80;
constexpr std::array kWords{"replay"sv, "camera"sv,  "ghost"sv, "split"sv, "lap"sv,
                            "sector"sv, "marshal"sv, "flag"sv,  "pit"sv,   "gear"sv};

// Longer strings than elsewhere: a big file of them costs less memory to build and read.
TDsValue GrowthValue(TRandom& random) {
    switch (random.Between(0, 3)) {
        case 0:
            return FillerValue(random, 0);
        case 1:
            return FillerValue(random, 1);
        default: {
            const std::int32_t length = random.Between(24, 160);
            std::string text;
            while (static_cast<std::int32_t>(text.size()) < length) {
                text += random.Pick(kWords);
                text += ' ';
            }
            text.resize(static_cast<std::size_t>(length));
            return MakeString(std::move(text));
        }
    }
}

std::uint64_t BytesInFile(const TDsValue& value) {
    return value.Kind == kKindString ? 5 + value.Text.size() + (value.Text.empty() ? 0 : 1) : 5;
}

}  // namespace

void GrowTable(TRandom& random, TDsTable& table, std::uint64_t bytes) {
    std::uint64_t added = 0;
    while (added < bytes) {
        TDsColumn column;
        column.Id = table.ColumnCount;
        column.Label = "Archiv" + std::to_string(table.ColumnCount + 1);
        column.Values.Resize(kRowsPerColumn);
        added += kColumnOverhead;
        while (column.ValueCount < kRowsPerColumn && added < bytes) {
            const TDsValue value = GrowthValue(random);
            column.Values.Set(++column.ValueCount, value);
            added += BytesInFile(value);
        }
        column.Values.Resize(column.ValueCount);
        AddColumn(table, std::move(column));
    }
}

}  // namespace zr9::gamegen
