/*
 * Checks a loaded database against a fixed list of columns and throws on the first that is absent
 * or was not read to its end. Each entry goes through WhyNotRead, whose non-empty answer becomes
 * the middle of the error message. Damage after the last listed column passes.
 */
#include "ds/DatabaseLayout.h"

#include <string>
#include <tuple>

#include "common/Error.h"

namespace zr9 {

namespace {

struct TColumnRead {
    std::int32_t Table;
    std::int32_t Column;
    const char* Holds;
};

// Ascending by table, then column, so the error names the earliest unusable column in the file.
constexpr TColumnRead kColumnsRead[] = {
    {kTextTable, kTextColumn, "the game's texts"},
    {kSceneryTable, kSceneryNameColumn, "the names of the stock sceneries"},
    {kMissionTable, kMissionNameColumn, "the names of the stock missions"},
    {kMissionTable, kMissionClassColumn, "the classes of the stock missions"},
    {kCarTable, kStockCarModelColumn, "the models of the stock cars"},
    {kCarTable, kStockCarScoreColumn, "the scores of the stock cars"},
    {kCarTable, kStockCarMenuClassColumn, "the menu classes of the stock cars"},
    {kCarTable, kStockCarBrandColumn, "the brands of the stock cars"},
};

// Why the column cannot be read, or "" when it can.
std::string WhyNotRead(const TDsDatabase& db, const TColumnRead& column) {
    // Places compare by table first, then column. A stop at table 19, column 10 leaves column 7
    // usable but rejects column 15 and all of table 24.
    if (const auto& stop = db.ReadStopped;
        stop && std::tie(stop->Table, stop->Column) <= std::tie(column.Table, column.Column)) {
        return " was not read in full: the file is damaged at byte " + std::to_string(stop->Offset);
    }
    // Must precede the indexing of Tables below, which needs the table to exist.
    if (column.Table > db.TableCount) {
        return " is missing: the file has " + std::to_string(db.TableCount) + " tables";
    }
    const std::int32_t columns = db.Tables[column.Table].ColumnCount;
    if (column.Column > columns) {
        return " is missing: table " + std::to_string(column.Table) + " has " +
               std::to_string(columns) + " columns";
    }
    return {};
}

}  // namespace

void CheckDatabaseLayout(const TDsDatabase& db) {
    for (const TColumnRead& column : kColumnsRead) {
        if (const std::string why = WhyNotRead(db, column); !why.empty()) {
            Error error = RangeCheckError().WithDetail(PlaceText(column.Table, column.Column) +
                                                       " (" + column.Holds + ")" + why +
                                                       ". ZR9 Manager cannot use this database");
            if (db.ReadStopped) {
                error.AtOffset(db.ReadStopped->Offset);
            }
            throw error.InFile(db.File);
        }
    }
}

}  // namespace zr9
