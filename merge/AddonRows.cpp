#include "merge/AddonRows.h"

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

void TakeKind(TDsValueList& values, std::int64_t r, std::uint8_t kind) {
    if (values.View(r).Kind != kind) {
        values.Set(r, TDsValue{kind, 0, 0.0f, {}});
    }
}

void CopyKindsFromRowBefore(TDsTable& table, std::int64_t r,
                            std::span<const std::int32_t> skipped) {
    for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
        if (!IsSkipped(skipped, c)) {
            TDsValueList& values = table.Columns[c].Values;
            TakeKind(values, r, values.View(r - 1).Kind);
        }
    }
}

// A payload the row holds already is left as it stands: the merges rebuild the same rows at
// every save.
void TRowPayloads::Integer(std::int32_t column, std::int32_t value) const {
    TDsValueList& values = table_.Columns[column].Values;
    const TDsValueView stored = values.View(row_);
    if (stored.Kind == kKindInteger && stored.IntValue != value) {
        values.Set(row_, TDsValue{kKindInteger, value, 0.0f, {}});
    }
}

void TRowPayloads::Text(std::int32_t column, std::string text) const {
    TDsValueList& values = table_.Columns[column].Values;
    const TDsValueView stored = values.View(row_);
    if (stored.Kind == kKindString && stored.Text != text) {
        values.Set(row_, TextValue(std::move(text)));
    }
}

}  // namespace zr9
