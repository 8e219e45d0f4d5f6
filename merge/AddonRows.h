#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ds/DsModel.h"

namespace zr9 {

// The merges rebuild the rows behind a table's stock rows in place: they set the row counts,
// give each new row the kinds of the row before it and store the payloads they know. Rows
// past a column's room fail with "Range check error"; the merges check the room first.

// Every column of the table but those in `skipped` holds `count` rows from now on.
void SetRowCount(TDsTable& table, std::int32_t count, std::span<const std::int32_t> skipped = {});

// Row r takes the kind `kind`; a row of another kind before holds that kind's empty payload
// (0, 0.0 or no text), one of that kind already keeps its payload.
void TakeKind(TDsValueList& values, std::int64_t r, std::uint8_t kind);

// Row r of every column but those in `skipped` takes the kind of row r - 1 of its column, so an
// add-on row is written as the game's own rows are. The payloads stay as they were.
void CopyKindsFromRowBefore(TDsTable& table, std::int64_t r,
                            std::span<const std::int32_t> skipped = {});

// Stores payloads into one row of a table. The kind stays: it decides which payload is written.
class TRowPayloads {
  public:
    TRowPayloads(TDsTable& table, std::int64_t row) : table_(table), row_(row) {}

    void Integer(std::int32_t column, std::int32_t value) const;
    void Text(std::int32_t column, std::string text) const;

  private:
    TDsTable& table_;
    std::int64_t row_;
};

}  // namespace zr9
