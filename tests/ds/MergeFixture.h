#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "ds/BlockFile.h"
#include "ds/DsModel.h"
#include "state/State.h"
#include "tools/gamegen/StockDatabase.h"

namespace zr9 {

// Values in failure messages as a reader would write them.
inline void PrintTo(const TDsValue& value, std::ostream* out) {
    *out << "{kind " << int{value.Kind} << ", " << value.IntValue << ", " << value.FloatValue
         << ", \"" << value.Text << "\"}";
}

}  // namespace zr9

namespace zr9::test {

inline TDsValue Int(std::int32_t value) {
    return {kKindInteger, value, 0.0f, ""};
}
inline TDsValue Text(std::string text) {
    return {kKindString, 0, 0.0f, std::move(text)};
}

// The model as a start of the tool loads it from the bytes the model is written as.
inline TDsDatabase Reloaded(const TDsDatabase& db) {
    TDsDatabase loaded;
    ReadBlockFile(WriteBlockFile(db, "zr9.ds"), "zr9.ds", kDatabaseRoom, loaded);
    return loaded;
}

// A fresh state holding the game's database as loading gives it, with no add-ons yet.
inline TState StockState() {
    static const TDsDatabase stock = Reloaded(gamegen::MakeStockDatabase({}));
    TState state;
    state.Database = stock;
    return state;
}

// The value as the file holds it: its kind and the one payload that the kind names.
inline TDsValue AsWritten(const TDsValue& value) {
    switch (value.Kind) {
        case kKindInteger:
            return Int(value.IntValue);
        case kKindFloat:
            return {kKindFloat, 0, value.FloatValue, ""};
        case kKindString:
            return Text(value.Text);
        default:
            return {};
    }
}

// Every row in use of table t is in `b` as it is in `a`, as far as the file holds it.
inline void ExpectSameRowsInUse(const TDsDatabase& a, const TDsDatabase& b, std::int32_t t) {
    const TDsTable& ta = a.Tables[t];
    const TDsTable& tb = b.Tables[t];
    ASSERT_EQ(ta.ColumnCount, tb.ColumnCount) << "table " << t;
    for (std::int32_t c = 1; c <= ta.ColumnCount; ++c) {
        const TDsColumn& ca = ta.Columns[c];
        ASSERT_EQ(ca.ValueCount, tb.Columns[c].ValueCount) << "table " << t << ", column " << c;
        for (std::int32_t r = 1; r <= ca.ValueCount; ++r) {
            EXPECT_EQ(AsWritten(ca.Values[r]), AsWritten(tb.Columns[c].Values[r]))
                << "table " << t << ", column " << c << ", row " << r;
        }
    }
}

}  // namespace zr9::test
