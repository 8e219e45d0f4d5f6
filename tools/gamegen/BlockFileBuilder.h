#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ds/DsModel.h"

namespace zr9::gamegen {

// Pieces for building files of the block format (database, careers, car files) in memory.
// Every list gets exactly the room it uses; the reader adds its own spare rows.

TDsValue MakeInteger(std::int32_t value);
TDsValue MakeFloat(float value);
TDsValue MakeString(std::string text);

// A column of `rows` values; value r (from 1) is valueOf(r).
TDsColumn MakeColumn(std::int32_t id, std::string label, std::int32_t rows,
                     const std::function<TDsValue(std::int32_t row)>& valueOf);

TDsTable MakeTable(std::int32_t id, std::string label, std::uint8_t vaic = 0);

// One column of a table made by MakeTableOf: its label and how its values are made.
struct TColumnPlan {
    std::string Label;
    std::function<TDsValue(std::int32_t row)> ValueOf;
    std::int32_t Rows = -1;  // -1: as many as the table has
};

// A table whose columns are made from `columns` in order, column c getting the id c - 1.
TDsTable MakeTableOf(std::int32_t id, std::string label, std::int32_t rows,
                     const std::vector<TColumnPlan>& columns);
void AddColumn(TDsTable& table, TDsColumn column);
void AddCondition(TDsTable& table, std::string condition);

// An empty file whose header starts with `stamp` (at most 8 bytes; the rest of the 33 is
// made up here). The header's table count follows AddTable.
TDsDatabase MakeBlockFile(std::string_view stamp);
void AddTable(TDsDatabase& file, TDsTable table);

}  // namespace zr9::gamegen
