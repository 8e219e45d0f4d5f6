#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ds/DsModel.h"
#include "profiles/AddonRowRecord.h"
#include "state/State.h"

namespace zr9 {

// The add-ons selected in `state` whose rows a career gets, in the order of those rows:
// the sceneries, then the missions, each in catalogue order.
std::vector<THeldAddon> SelectedAddons(const TState& state);

// The rows of add-ons that the next write of a career can give them again.
struct TKnownAddonRows {
    std::map<TAddonKey, TAddonRows> Rows;
    // The add-ons whose rows the record kept in its store, apart from the career.
    std::set<TAddonKey> Stored;
    // Why the career's own add-on rows are not carried over, when a record of them was found
    // but cannot be trusted: the rows are then rebuilt as new.
    std::optional<std::string> NotCarried;
};

// What is known of the add-on rows of `career` from its record (`record`, the text of the
// record file `file`; none when the career has none): the rows the record keeps, and, when the
// record is settled and fits the career (the row counts of the four add-on tables, and the
// first track rows of the scenery table), the career's own rows of the add-ons it names, as
// the game last wrote them. A record that cannot be read, is pending or does not fit gives
// only its kept rows, or none, and says why.
TKnownAddonRows KnownAddonRows(const TCareer& career, const std::optional<std::string>& record,
                               const std::string& file);

// The records that go with a career written with the rows of `held`. Pending, before the
// career is written: it keeps every known row, as a write that does not end cannot be
// told from one that does; it takes them from `known`. Settled, once the career is in place:
// it keeps the known rows of the add-ons not held.
TAddonRowRecord PendingRecordOfWrite(TKnownAddonRows known, const std::vector<THeldAddon>& held);
TAddonRowRecord SettledRecordOfWrite(const TKnownAddonRows& known,
                                     const std::vector<THeldAddon>& held);

}  // namespace zr9
