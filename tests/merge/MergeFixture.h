#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ds/BlockFile.h"
#include "ds/DsModel.h"
#include "state/State.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/GeneratedFiles.h"
#include "tools/gamegen/StockDatabase.h"

namespace zr9 {

// Values in failure messages as a reader would write them.
inline void PrintTo(const TDsValue& value, std::ostream* out) {
    *out << "{kind " << int{value.Kind} << ", " << value.IntValue << ", " << value.FloatValue
         << ", \"" << value.Text << "\"}";
}

}  // namespace zr9

namespace zr9::test {

// The model as a start of the tool loads it from the bytes the model is written as.
inline TDsDatabase Reloaded(const TDsDatabase& db) {
    TDsDatabase loaded;
    ReadBlockFile(WriteBlockFile(db, "zr9.ds"), "zr9.ds", kDatabaseRoom, loaded);
    return loaded;
}

// A fresh state holding the game's database as loading gives it, with no add-ons yet.
inline TState StockState() {
    static const TDsDatabase stock = ReadBack(gamegen::MakeStockDatabase({}), kDatabaseRoom);
    TState state;
    state.Database = stock;
    return state;
}

// The value as the file holds it: its kind and the one payload that the kind names.
inline TDsValue AsWritten(const TDsValue& value) {
    switch (value.Kind) {
        case kKindInteger:
            return IntegerValue(value.IntValue);
        case kKindFloat:
            return {kKindFloat, 0, value.FloatValue, ""};
        case kKindString:
            return TextValue(value.Text);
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

// The add-on rows depend on the selection only. `merged` selects some of the catalogue's
// records 1 to 4 (none selected when it starts), merges them into `database` and gives the bytes
// a save writes; the rows of `tables` are compared after loading the saved file.
inline void ExpectRebuiltOnEveryMerge(
    TDsDatabase& database,
    const std::function<std::string(const std::vector<std::int32_t>&)>& merged,
    const std::vector<std::int32_t>& tables) {
    const std::string stockBytes = WriteBlockFile(database, "zr9.ds");
    const std::string some = merged({1, 3});
    const std::string other = merged({4});

    merged({1, 3});
    const TDsDatabase once = database;
    merged({1, 3});
    EXPECT_TRUE(database == once) << "merged twice";

    // More rows, then fewer, then none, in one run of the tool.
    merged({1, 2, 3, 4});
    EXPECT_EQ(merged({1, 3}), some);
    EXPECT_EQ(merged({}), stockBytes);

    // A later start loads the saved file with its add-on rows; the next merge replaces them.
    for (const std::int32_t t : tables) {
        ExpectSameRowsInUse(Reloaded(once), once, t);
    }
    struct Case {
        std::vector<std::int32_t> selection;
        const std::string& bytes;
    };
    for (const Case& c : {Case{{1, 3}, some}, Case{{4}, other}, Case{{}, stockBytes}}) {
        database = Reloaded(once);
        EXPECT_EQ(merged(c.selection), c.bytes) << c.selection.size() << " selected after loading";
    }
}

// A selection or a database that a merge must refuse: the change that makes it so, and the
// error's detail and file.
struct TRefusal {
    const char* Name;
    std::function<void(TState&)> Change;
    const char* Detail;
    const char* File;
};

// Each refusal, applied to a state that `merge` would take, makes it fail with "Range check
// error" and leave the state as it was.
inline void ExpectRefusals(const std::function<TState()>& makeState,
                           const std::function<void(TState&)>& merge,
                           const std::vector<TRefusal>& refusals) {
    for (const TRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.Name);
        TState state = makeState();
        refusal.Change(state);
        const TState before = state;
        const Error error = ErrorOf([&] { merge(state); });
        EXPECT_EQ(error.Text(), "Range check error");
        EXPECT_EQ(error.Detail(), refusal.Detail);
        EXPECT_EQ(error.File(), refusal.File);
        EXPECT_TRUE(state.Database == before.Database);
        EXPECT_TRUE(state.Sceneries == before.Sceneries);
        EXPECT_TRUE(state.Missions == before.Missions);
    }
}

}  // namespace zr9::test
