#include "tools/gamegen/DatabaseGrowth.h"

#include <array>
#include <string_view>

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/FillerTables.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

constexpr std::size_t kRowsPerColumn = 60'000;
// What a column costs in the file besides its values: fixed part, label, unit strings.
constexpr std::uint64_t kColumnOverhead = 80;
constexpr std::array kWords{"replay"sv, "camera"sv,  "ghost"sv, "split"sv, "lap"sv,
                            "sector"sv, "marshal"sv, "flag"sv,  "pit"sv,   "gear"sv};

// Longer strings than elsewhere: a big file of them costs less memory to build and read.
TBlockValue GrowthValue(TRandom& random) {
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

std::uint64_t BytesInFile(const TBlockValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text == nullptr ? 5 : 5 + text->size() + (text->empty() ? 0 : 1);
}

}  // namespace

void GrowTable(TRandom& random, TBlockTable& table, std::uint64_t bytes) {
    std::uint64_t added = 0;
    while (added < bytes) {
        const auto columns = static_cast<std::int32_t>(table.Columns.size());
        TBlockColumn column;
        column.Id = columns;
        column.Label = "Archiv" + std::to_string(columns + 1);
        column.Values.reserve(kRowsPerColumn);
        added += kColumnOverhead;
        while (column.Values.size() < kRowsPerColumn && added < bytes) {
            column.Values.push_back(GrowthValue(random));
            added += BytesInFile(column.Values.back());
        }
        table.Columns.push_back(std::move(column));
    }
}

}  // namespace zr9::gamegen
