#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ds/DsModel.h"

namespace zr9 {

// An add-on whose progress a career holds: a scenery by its folder, a mission by its file.
struct TAddonKey {
    enum class TKind { Scenery, Mission } Kind = TKind::Scenery;
    std::string Name;  // Windows-1252, as the catalogue holds it
    auto operator<=>(const TAddonKey&) const = default;
};

// One row of a career table: the values of its columns, in order.
using TCareerRow = std::vector<TDsValue>;

// The career rows of one add-on. A scenery has a track row (table 8) per track; a mission one
// mission row (table 10) and a race row (table 17) per race.
struct TAddonRows {
    std::int32_t Count = 0;  // the scenery's tracks, the mission's races
    std::vector<TCareerRow> Tracks;
    std::vector<TCareerRow> Mission;
    std::vector<TCareerRow> Races;
    bool operator==(const TAddonRows&) const = default;
};

// An add-on whose rows follow the game's own rows in a career, in row order.
struct THeldAddon {
    TAddonKey Key;
    std::int32_t Count = 0;
    bool operator==(const THeldAddon&) const = default;
};

// What the tool knows of a career's add-on rows. Settled: the career was written with the rows
// of Held, in that order. Pending: a write of the career began and may not have ended;
// restored: the career was put back from a backup. Then the rows behind the game's own belong
// to no one known. Kept holds the rows of add-ons that are not in the career.
struct TAddonRowRecord {
    enum class TState { Settled, Pending, Restored } State = TState::Settled;
    std::vector<THeldAddon> Held;
    std::map<TAddonKey, TAddonRows> Kept;
    bool operator==(const TAddonRowRecord&) const = default;
};

// The record as the tool writes it: a text of CR LF lines, a value a word ("i12", "f3F800000",
// "s--:--.--", a byte outside the printable ones as "\\xx").
std::string AddonRowRecordText(const TAddonRowRecord& record);

// Reads the record back. Any line that is not as the tool writes it, or rows that do not add
// up to their add-on, fail with an error naming `file` and the line: a record edited by hand
// is not trusted with a player's progress.
TAddonRowRecord ReadAddonRowRecord(std::string_view text, const std::string& file);

}  // namespace zr9
