#include "app/SavePreview.h"

#include <algorithm>

#include "app/SavePlan.h"
#include "ds/DatabaseLayout.h"

namespace zr9 {

namespace {

struct TRebuiltTable {
    std::int32_t Table;
    const char* Name;
    std::int32_t StockRows;
};

constexpr TRebuiltTable kRebuiltTables[] = {{kTrackTable, "tracks", kStockTrackRows},
                                            {kSceneryTable, "sceneries", kStockSceneryRows},
                                            {kMissionTable, "missions", kStockMissionRows},
                                            {kRaceTable, "races", kStockRaceRows}};

// The value as the file holds it: its kind and the payload of that kind.
bool SameValue(const TDsValue& a, const TDsValue& b) {
    if (a.Kind != b.Kind) {
        return false;
    }
    switch (a.Kind) {
        case kKindInteger:
            return a.IntValue == b.IntValue;
        case kKindFloat:
            return a.FloatValue == b.FloatValue;
        case kKindString:
            return a.Text == b.Text;
        default:
            return true;
    }
}

// Row r as the file would hold it: a cell past a column's count holds nothing.
bool SameRow(const TDsTable& before, const TDsTable& after, std::int64_t r) {
    for (std::int64_t c = 1; c <= after.ColumnCount; ++c) {
        const TDsColumn& was = before.Columns[c];
        const TDsColumn& is = after.Columns[c];
        const bool wasHeld = r <= was.ValueCount;
        if (wasHeld != (r <= is.ValueCount) ||
            (wasHeld && !SameValue(was.Values[r], is.Values[r]))) {
            return false;
        }
    }
    return true;
}

TTableChange ChangeOf(const TDsTable& before, const TDsTable& after, const TRebuiltTable& rebuilt) {
    TTableChange change{rebuilt.Table,
                        rebuilt.Name,
                        before.Columns[1].ValueCount,
                        after.Columns[1].ValueCount,
                        0,
                        0};
    const std::int64_t last = std::max(change.RowsBefore, change.RowsAfter);
    for (std::int64_t r = rebuilt.StockRows + 1; r <= last; ++r) {
        if (SameRow(before, after, r)) {
            continue;
        }
        change.Added += r <= change.RowsAfter ? 1 : 0;
        change.Dropped += r <= change.RowsBefore ? 1 : 0;
    }
    return change;
}

}  // namespace

TSavePreview PreviewSave(const TState& state, const Clock& clock) {
    const TSavePlan plan = PlanSave(state, clock);

    TSavePreview preview;
    for (const TRebuiltTable& rebuilt : kRebuiltTables) {
        preview.Tables.push_back(ChangeOf(state.Database.Tables[rebuilt.Table],
                                          plan.Merged.Tables[rebuilt.Table], rebuilt));
    }
    if (plan.Script) {
        preview.Script = plan.ScriptChanges;
    }
    preview.CareersFolder = plan.CareersFolder;
    preview.ClockWarning = plan.Careers.ClockWarning;
    for (const TCareerWrite& write : plan.Careers.Writes) {
        preview.Careers.push_back({write.Profile, state.Profiles[write.Profile].Name, {}});
    }
    for (const TCareerSkip& skipped : plan.Careers.Skipped) {
        preview.Careers.push_back(
            {skipped.Profile, state.Profiles[skipped.Profile].Name, skipped.Why});
    }
    std::sort(preview.Careers.begin(), preview.Careers.end(),
              [](const TCareerPreview& a, const TCareerPreview& b) { return a.Number < b.Number; });
    return preview;
}

}  // namespace zr9
