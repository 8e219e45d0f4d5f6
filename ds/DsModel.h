#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/CompactString.h"
#include "common/OneBased.h"
#include "ds/DsValueList.h"

namespace zr9 {

struct TDsColumn {
    std::int32_t ValueCount = 0;  // the rows in use; Values has room for more
    std::int32_t Id = 0;
    std::uint8_t VAiU = 0;
    CompactString Label;
    CompactString VASM;
    CompactString VAST;
    CompactString VAIC;
    CompactString VASC;
    TDsValueList Values;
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

// Where reading stopped, at a value of unknown kind or, for a reading that stops at flaws,
// at the first flaw: its offset (of the value's tag, or of the first byte missing), its table
// and column (0 when not inside one), and why.
struct TDsReadStop {
    std::uint64_t Offset = 0;
    std::int64_t Table = 0;
    std::int64_t Column = 0;
    enum class TCause {
        UnknownKind,
        NegativeLength,
        ConditionsWithoutColumns,
        EndOfBytes
    } Cause = TCause::UnknownKind;
    bool operator==(const TDsReadStop&) const = default;
};

// A whole file of the block format: the front-end database, a career, a car file.
struct TDsDatabase {
    std::string File;    // the file it was read from, for messages; empty for a model built here
    std::string Header;  // the 33 header bytes, kept as read
    std::int32_t TableCount = 0;
    OneBased<TDsTable> Tables;
    // Set when reading stopped before the end. Such a file was read only in part and is never
    // written back.
    std::optional<TDsReadStop> ReadStopped;
    bool operator==(const TDsDatabase&) const = default;
};

// The database has one in-memory form; a career is held in the same records.
using TCareer = TDsDatabase;

// Table t, column c, row r, each numbered from 1. Outside the room: "Range check error",
// naming what was indexed and the file.
const TDsValue ValueAt(const TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r);
void SetValueAt(TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r,
                const TDsValue& value);

// "table 24, column 3" and, when given, ", row 5": a place in a file, for messages.
std::string PlaceText(std::int64_t t, std::int64_t c, std::int64_t r = 0);

}  // namespace zr9
