/*
 * Reads and writes single values by table, column and row, testing the place first so that a bad
 * one raises an error naming it.
 */
#include "ds/DsModel.h"

#include "common/Error.h"

namespace zr9 {

namespace {

bool Holds(const TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r) {
    // Each test guards the index after it. A row counts when it lies within the column's room,
    // even beyond ValueCount or never written.
    return db.Tables.Has(t) && db.Tables[t].Columns.Has(c) && db.Tables[t].Columns[c].Values.Has(r);
}

Error NotInTheFile(const TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r) {
    std::string detail = PlaceText(t, c, r) + " is not in the file";
    if (db.ReadStopped) {
        detail += ", which was read only up to byte " + std::to_string(db.ReadStopped->Offset);
    }
    return RangeCheckError().WithDetail(detail).InFile(db.File);
}

}  // namespace

std::string PlaceText(std::int64_t t, std::int64_t c, std::int64_t r) {
    std::string text = "table " + std::to_string(t) + ", column " + std::to_string(c);
    // A row of 0 or less is left out of the text, even when it was the bad index.
    return r > 0 ? text + ", row " + std::to_string(r) : text;
}

const TDsValue ValueAt(const TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r) {
    if (!Holds(db, t, c, r)) {
        throw NotInTheFile(db, t, c, r);
    }
    return db.Tables[t].Columns[c].Values[r];
}

void SetValueAt(TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r,
                const TDsValue& value) {
    if (!Holds(db, t, c, r)) {
        throw NotInTheFile(db, t, c, r);
    }
    // Goes through Set because indexing Values gives only a copy; ValueCount stays as it was.
    db.Tables[t].Columns[c].Values.Set(r, value);
}

}  // namespace zr9
