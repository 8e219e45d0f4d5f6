#include "tools/gamegen/BlockFileBuilder.h"

#include "common/Error.h"
#include "ds/BlockFile.h"

namespace zr9::gamegen {

namespace {
constexpr std::size_t kStampSize = 8;
}  // namespace

TDsValue MakeInteger(std::int32_t value) {
    TDsValue v;
    v.Kind = kKindInteger;
    v.IntValue = value;
    return v;
}

TDsValue MakeFloat(float value) {
    TDsValue v;
    v.Kind = kKindFloat;
    v.FloatValue = value;
    return v;
}

TDsValue MakeString(std::string text) {
    TDsValue v;
    v.Kind = kKindString;
    v.Text = std::move(text);
    return v;
}

TDsColumn MakeColumn(std::int32_t id, std::string label, std::int32_t rows,
                     const std::function<TDsValue(std::int32_t row)>& valueOf) {
    TDsColumn column;
    column.Id = id;
    column.Label = std::move(label);
    column.ValueCount = rows;
    column.Values.Resize(rows);
    for (std::int32_t r = 1; r <= rows; ++r) {
        column.Values.Set(r, valueOf(r));
    }
    return column;
}

TDsTable MakeTable(std::int32_t id, std::string label, std::uint8_t vaic) {
    TDsTable table;
    table.Id = id;
    table.Label = std::move(label);
    table.VAiC = vaic;
    return table;
}

TDsTable MakeTableOf(std::int32_t id, std::string label, std::int32_t rows,
                     const std::vector<TColumnPlan>& columns) {
    TDsTable table = MakeTable(id, std::move(label));
    for (const TColumnPlan& plan : columns) {
        AddColumn(table, MakeColumn(table.ColumnCount, plan.Label, plan.Rows < 0 ? rows : plan.Rows,
                                    plan.ValueOf));
    }
    return table;
}

void AddColumn(TDsTable& table, TDsColumn column) {
    table.Columns.Resize(table.ColumnCount + 1);
    table.Columns[++table.ColumnCount] = std::move(column);
}

void AddCondition(TDsTable& table, std::string condition) {
    if (table.ConditionCount == 255) {
        throw RangeCheckError().WithDetail("a table holds at most 255 conditions");
    }
    table.Conditions.Resize(table.ConditionCount + 1);
    table.Conditions[++table.ConditionCount] = std::move(condition);
}

TDsDatabase MakeBlockFile(std::string_view stamp) {
    TDsDatabase file;
    file.Header = std::string(stamp.substr(0, kStampSize));
    file.Header.resize(kStampSize, '\0');
    file.Header += '\0';  // the table count
    // The rest of the header: a format revision and a build note, as an editor might leave.
    std::string rest("\x03\x00\x01\x00", 4);
    rest += "gamegen synthetic";
    rest.resize(kBlockFileHeaderSize - file.Header.size(), '\0');
    file.Header += rest;
    return file;
}

void AddTable(TDsDatabase& file, TDsTable table) {
    if (file.TableCount == 255) {
        throw RangeCheckError().WithDetail("a block file holds at most 255 tables");
    }
    file.Tables.Resize(file.TableCount + 1);
    file.Tables[++file.TableCount] = std::move(table);
    file.Header[kBlockFileTableCountOffset] = static_cast<char>(file.TableCount);
}

}  // namespace zr9::gamegen
