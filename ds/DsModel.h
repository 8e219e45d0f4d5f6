#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/OneBased.h"

namespace zr9 {

// Kinds of a value; the file's tag bytes 1, 2 and 16 map to the first three.
enum : std::uint8_t { kKindNone = 0, kKindInteger = 1, kKindFloat = 2, kKindString = 3 };

struct TDsValue {
    std::uint8_t Kind = kKindNone;
    std::int32_t IntValue = 0;
    float FloatValue = 0.0f;
    std::string Text;
    bool operator==(const TDsValue&) const = default;
};

struct TDsColumn {
    std::int32_t ValueCount = 0;  // the rows in use; Values has room for more
    std::int32_t Id = 0;
    std::string Label;
    std::uint8_t VAiU = 0;
    std::string VASM;
    std::string VAST;
    std::string VAIC;
    std::string VASC;
    OneBased<TDsValue> Values;
    bool operator==(const TDsColumn&) const = default;
};

struct TDsTable {
    std::int32_t ColumnCount = 0;
    std::int32_t Id = 0;
    std::uint8_t VAiC = 0;
    std::string Label;
    std::uint8_t ConditionCount = 0;
    OneBased<std::string> Conditions;
    OneBased<TDsColumn> Columns;
    bool operator==(const TDsTable&) const = default;
};

// A whole file of the block format: the front-end database, a career, a car file.
struct TDsDatabase {
    std::string Header;  // the 33 header bytes, kept as read
    std::int32_t TableCount = 0;
    OneBased<TDsTable> Tables;
    // Set when reading stopped at a value of unknown kind: the offset of that value. Such a
    // file was read only in part and is never written back.
    std::optional<std::uint64_t> ReadStoppedAt;
    bool operator==(const TDsDatabase&) const = default;
};

// The database has one in-memory form; a career is held in the same records.
using TCareer = TDsDatabase;

// Table t, column c, row r, each numbered from 1; "Range check error" outside the room.
inline TDsValue& ValueAt(TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r) {
    return db.Tables[t].Columns[c].Values[r];
}
inline const TDsValue& ValueAt(const TDsDatabase& db, std::int64_t t, std::int64_t c,
                               std::int64_t r) {
    return db.Tables[t].Columns[c].Values[r];
}

}  // namespace zr9
