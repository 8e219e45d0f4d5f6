#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zr9::gamegen {

// A file of the block format (database, careers, car files) as this generator makes it:
// tables of named columns of typed values, in file order. Tables, columns and rows stand in
// plain lists, so table t is Tables[t - 1]; the file's counts are the lists' sizes.

// An integer, a float or a string.
using TBlockValue = std::variant<std::int32_t, float, std::string>;

struct TBlockColumn {
    std::int32_t Id = 0;
    std::string Label;
    std::uint8_t VAiU = 0;
    // Unit strings an editor leaves in a column.
    std::string VASM;
    std::string VAST;
    std::string VAIC;
    std::string VASC;
    std::vector<TBlockValue> Values;
};

struct TBlockTable {
    std::int32_t Id = 0;
    std::uint8_t VAiC = 0;
    std::string Label;
    std::vector<std::string> Conditions;
    std::vector<TBlockColumn> Columns;
};

struct TBlockFile {
    // The 33 header bytes; the writer puts the number of tables into byte 8.
    std::string Header;
    std::vector<TBlockTable> Tables;
};

// Pieces for building such files.

TBlockValue MakeInteger(std::int32_t value);
TBlockValue MakeFloat(float value);
TBlockValue MakeString(std::string text);

// A column of `rows` values; value r (from 1) is valueOf(r).
TBlockColumn MakeColumn(std::int32_t id, std::string label, std::int32_t rows,
                        const std::function<TBlockValue(std::int32_t row)>& valueOf);

TBlockTable MakeTable(std::int32_t id, std::string label, std::uint8_t vaic = 0);

// One column of a table made by MakeTableOf: its label and how its values are made.
struct TColumnPlan {
    std::string Label;
    std::function<TBlockValue(std::int32_t row)> ValueOf;
    std::int32_t Rows = -1;  // -1: as many as the table has
};

// A table whose columns are made from `columns` in order, column c getting the id c - 1.
TBlockTable MakeTableOf(std::int32_t id, std::string label, std::int32_t rows,
                        const std::vector<TColumnPlan>& columns);

// An empty file whose header starts with `stamp` (at most 8 bytes; the rest of the 33 is
// made up here).
TBlockFile MakeBlockFile(std::string_view stamp);

}  // namespace zr9::gamegen
