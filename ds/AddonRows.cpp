#include "ds/AddonRows.h"

#include <algorithm>
#include <utility>

namespace zr9 {

namespace {

bool IsSkipped(std::span<const std::int32_t> skipped, std::int64_t column) {
    return std::find(skipped.begin(), skipped.end(), column) != skipped.end();
}

}  // namespace

void SetRowCount(TDsTable& table, std::int32_t count, std::span<const std::int32_t> skipped) {
    for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
        if (!IsSkipped(skipped, c)) {
            table.Columns[c].ValueCount = count;
        }
    }
}

void CopyKindsFromRowBefore(TDsTable& table, std::int64_t r,
                            std::span<const std::int32_t> skipped) {
    for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
        if (!IsSkipped(skipped, c)) {
            TDsValueList& values = table.Columns[c].Values;
            TDsValue value = values[r];
            value.Kind = values.View(r - 1).Kind;
            values.Set(r, value);
        }
    }
}

void TRowPayloads::Integer(std::int32_t column, std::int32_t value) const {
    TDsValueList& values = table_.Columns[column].Values;
    TDsValue stored = values[row_];
    stored.IntValue = value;
    values.Set(row_, stored);
}

void TRowPayloads::Text(std::int32_t column, std::string text) const {
    TDsValueList& values = table_.Columns[column].Values;
    TDsValue stored = values[row_];
    stored.Text = std::move(text);
    values.Set(row_, stored);
}

}  // namespace zr9
