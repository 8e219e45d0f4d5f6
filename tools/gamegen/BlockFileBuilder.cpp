#include "tools/gamegen/BlockFileBuilder.h"

#include "tools/gamegen/BlockFileWriter.h"

namespace zr9::gamegen {

namespace {
constexpr std::size_t kStampSize = 8;
}  // namespace

TBlockValue MakeInteger(std::int32_t value) {
    return value;
}

TBlockValue MakeFloat(float value) {
    return value;
}

TBlockValue MakeString(std::string text) {
    return text;
}

TBlockColumn MakeColumn(std::int32_t id, std::string label, std::int32_t rows,
                        const std::function<TBlockValue(std::int32_t row)>& valueOf) {
    TBlockColumn column;
    column.Id = id;
    column.Label = std::move(label);
    column.Values.reserve(static_cast<std::size_t>(rows));
    for (std::int32_t r = 1; r <= rows; ++r) {
        column.Values.push_back(valueOf(r));
    }
    return column;
}

TBlockTable MakeTable(std::int32_t id, std::string label, std::uint8_t vaic) {
    TBlockTable table;
    table.Id = id;
    table.Label = std::move(label);
    table.VAiC = vaic;
    return table;
}

TBlockTable MakeTableOf(std::int32_t id, std::string label, std::int32_t rows,
                        const std::vector<TColumnPlan>& columns) {
    TBlockTable table = MakeTable(id, std::move(label));
    for (const TColumnPlan& plan : columns) {
        table.Columns.push_back(MakeColumn(static_cast<std::int32_t>(table.Columns.size()),
                                           plan.Label, plan.Rows < 0 ? rows : plan.Rows,
                                           plan.ValueOf));
    }
    return table;
}

TBlockFile MakeBlockFile(std::string_view stamp) {
    TBlockFile file;
    file.Header = std::string(stamp.substr(0, kStampSize));
    file.Header.resize(kStampSize, '\0');
    file.Header += '\0';  // the table count, written with the tables
    // The rest of the header: a format revision and a build note, as an editor might leave.
    std::string rest("\x03\x00\x01\x00", 4);
    rest += "gamegen synthetic";
    rest.resize(kBlockHeaderSize - file.Header.size(), '\0');
    file.Header += rest;
    return file;
}

}  // namespace zr9::gamegen
