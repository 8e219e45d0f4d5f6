#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "profiles/ScriptRecords.h"
#include "state/State.h"

namespace zr9 {

// How a save would change the rows of one table the merges rebuild, behind the game's own
// rows: rows that are new or differ count as added, rows that go or differ as dropped.
struct TTableChange {
    std::int32_t Table = 0;
    std::string Name;  // "tracks"
    std::int32_t RowsBefore = 0;
    std::int32_t RowsAfter = 0;
    std::int32_t Added = 0;
    std::int32_t Dropped = 0;
};

struct TCareerPreview {
    int Number = 0;  // the profile's
    std::string Profile;
    std::optional<std::string> SkippedBecause;  // no value: the career would be replaced
};

// What "Save all changes" would do with the current selection: the plan the save would carry
// out (PlanSave), told; nothing is written and the state is not changed. Fails where the save
// would fail before its first write.
struct TSavePreview {
    std::vector<TTableChange> Tables;
    std::optional<TScriptChanges> Script;     // no value: the game has no menu script
    bool CareersFolder = false;               // "ZR9-Saves" exists
    std::vector<TCareerPreview> Careers;      // the selected profiles, in profile order
    std::optional<std::string> ClockWarning;  // the clock is wrong (TCareerPlan)
};

TSavePreview PreviewSave(const TState& state, const Clock& clock);

}  // namespace zr9
