#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ds/DsModel.h"

namespace zr9 {

// A table whose rows behind the stock rows a merge rebuilds, as its messages name it.
struct TMergedTable {
    std::int32_t Table = 0;
    const char* Name = "";      // "track table"
    const char* RowsName = "";  // "tracks"
    std::int32_t StockRows = 0;
    std::int32_t LastFilledColumn = 0;               // the add-on rows fill columns up to this one
    std::span<const std::int32_t> StockOnlyColumns;  // columns that get no add-on rows
};

// Checks, before a merge changes anything, that the database holds the table with the columns
// its add-on rows fill and the game's own rows in every column the merge extends, and that
// each of those columns has room for `addedRows` rows behind the stock rows. Otherwise fails
// with "Range check error" naming the database, the table and, for the room, `selection`
// (what asks for the rows: "the selected sceneries have 2100 tracks in all").
void CheckMergeFits(const TDsDatabase& db, const TMergedTable& merged, std::int64_t addedRows,
                    const std::string& selection);

}  // namespace zr9
