#include "merge/MergeFit.h"

#include <algorithm>
#include <limits>

#include "common/Error.h"
#include "ds/DatabaseLayout.h"

namespace zr9 {

namespace {

Error DoesNotFit(const std::string& detail) {
    return RangeCheckError().WithDetail(detail).InFile(kDatabaseFile);
}

std::string TableName(const TMergedTable& merged) {
    return "the " + std::string(merged.Name) + " (table " + std::to_string(merged.Table) + ")";
}

bool IsStockOnly(const TMergedTable& merged, std::int64_t c) {
    const auto& stockOnly = merged.StockOnlyColumns;
    return std::find(stockOnly.begin(), stockOnly.end(), c) != stockOnly.end();
}

const TDsTable& CheckedTable(const TDsDatabase& db, const TMergedTable& merged) {
    if (db.TableCount < merged.Table) {
        throw DoesNotFit("the database has " + std::to_string(db.TableCount) + " tables; the " +
                         merged.Name + " is table " + std::to_string(merged.Table));
    }
    const TDsTable& table = db.Tables[merged.Table];
    if (table.ColumnCount < merged.LastFilledColumn) {
        throw DoesNotFit(TableName(merged) + " has " + std::to_string(table.ColumnCount) +
                         " columns; its add-on rows need " +
                         std::to_string(merged.LastFilledColumn));
    }
    return table;
}

}  // namespace

void CheckMergeFits(const TDsDatabase& db, const TMergedTable& merged, std::int64_t addedRows,
                    const std::string& selection) {
    const TDsTable& table = CheckedTable(db, merged);
    std::int64_t room = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
        if (IsStockOnly(merged, c)) {
            continue;
        }
        const TDsColumn& column = table.Columns[c];
        if (column.ValueCount < merged.StockRows) {
            throw DoesNotFit("column " + std::to_string(c) + " of " + TableName(merged) +
                             " holds " + std::to_string(column.ValueCount) +
                             " rows; the game's own " + merged.RowsName + " take " +
                             std::to_string(merged.StockRows));
        }
        room = std::min(room, column.Values.Room() - merged.StockRows);
    }
    if (addedRows > room) {
        throw DoesNotFit(selection + "; " + TableName(merged) + " has room for " +
                         std::to_string(room) + " add-on " + merged.RowsName);
    }
}

}  // namespace zr9
