#include "profiles/AddonRowCarry.h"

#include <algorithm>

#include "common/Error.h"
#include "profiles/CareerLayout.h"

namespace zr9 {

namespace {

using TKind = TAddonKey::TKind;

std::int32_t RowsOf(const TCareer& career, const TCareerTableLayout& layout, std::int32_t c) {
    return career.Tables[layout.Table].Columns[c].ValueCount;
}

// Nothing when every column of the table has the game's rows and `added` more; else why not.
std::optional<std::string> TableMisfit(const TCareer& career, const TCareerTableLayout& layout,
                                       std::int32_t added) {
    const std::int32_t expected = layout.KeptRows + added;
    for (std::int32_t c = 1; c <= layout.Columns; ++c) {
        if (const std::int32_t rows = RowsOf(career, layout, c); rows != expected) {
            return "column " + std::to_string(c) + " of table " + std::to_string(layout.Table) +
                   " has " + std::to_string(rows) + " rows, where the add-ons recorded take " +
                   std::to_string(expected);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Misfit(const TCareer& career, const std::vector<THeldAddon>& held) {
    std::int32_t tracks = 0;
    std::int32_t races = 0;
    std::vector<std::int32_t> firstTrackRows;
    std::int32_t missions = 0;
    for (const THeldAddon& addon : held) {
        if (addon.Key.Kind == TKind::Scenery) {
            firstTrackRows.push_back(kCareerTracks.KeptRows + tracks + 1);
            tracks += addon.Count;
        } else {
            ++missions;
            races += addon.Count;
        }
    }
    const auto sceneries = static_cast<std::int32_t>(firstTrackRows.size());
    for (const auto& [layout, added] :
         {std::pair{kCareerTracks, tracks}, std::pair{kCareerSceneries, sceneries},
          std::pair{kCareerMissions, missions}, std::pair{kCareerRaces, races}}) {
        if (auto misfit = TableMisfit(career, layout, added)) {
            return misfit;
        }
    }
    // The game derives the scenery rows from the track rows; they tell the sceneries apart.
    for (std::int32_t n = 0; n < sceneries; ++n) {
        const std::int32_t r = kCareerSceneries.KeptRows + n + 1;
        const TDsValue first = ValueAt(career, kCareerSceneries.Table, 1, r);
        if (first != IntegerValue(firstTrackRows[static_cast<std::size_t>(n)])) {
            return "row " + std::to_string(r) + " of table " +
                   std::to_string(kCareerSceneries.Table) +
                   " does not name the first track of the scenery recorded there";
        }
    }
    return std::nullopt;
}

std::vector<TCareerRow> RowsOfTable(const TCareer& career, const TCareerTableLayout& layout,
                                    std::int32_t first, std::int32_t count) {
    std::vector<TCareerRow> rows(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        for (std::int32_t c = 1; c <= layout.Columns; ++c) {
            rows[static_cast<std::size_t>(i)].push_back(
                ValueAt(career, layout.Table, c, first + i));
        }
    }
    return rows;
}

// The career's rows of the add-ons it holds, which fit it.
void TakeHeldRows(const TCareer& career, const std::vector<THeldAddon>& held,
                  std::map<TAddonKey, TAddonRows>& into) {
    std::int32_t track = kCareerTracks.KeptRows + 1;
    std::int32_t mission = kCareerMissions.KeptRows + 1;
    std::int32_t race = kCareerRaces.KeptRows + 1;
    for (const THeldAddon& addon : held) {
        TAddonRows rows{addon.Count, {}, {}, {}};
        if (addon.Key.Kind == TKind::Scenery) {
            rows.Tracks = RowsOfTable(career, kCareerTracks, track, addon.Count);
            track += addon.Count;
        } else {
            rows.Mission = RowsOfTable(career, kCareerMissions, mission++, 1);
            rows.Races = RowsOfTable(career, kCareerRaces, race, addon.Count);
            race += addon.Count;
        }
        into[addon.Key] = std::move(rows);
    }
}

}  // namespace

std::vector<THeldAddon> SelectedAddons(const TState& state) {
    std::vector<THeldAddon> held;
    const auto add = [&held](TKind kind, const std::string& name, std::int32_t count) {
        THeldAddon& addon = held.emplace_back();
        addon.Key.Kind = kind;
        addon.Key.Name = name;
        addon.Count = count;
    };
    for (std::int32_t s = 1; s <= state.SceneryCount; ++s) {
        if (state.Sceneries[s].Selected != 0) {
            add(TKind::Scenery, state.Sceneries[s].Folder, state.Sceneries[s].TrackCount);
        }
    }
    for (std::int32_t m = 1; m <= state.MissionCount; ++m) {
        if (state.Missions[m].Selected != 0) {
            add(TKind::Mission, state.Missions[m].FileName, state.Missions[m].RaceCount);
        }
    }
    return held;
}

TKnownAddonRows KnownAddonRows(const TCareer& career, const std::optional<std::string>& record,
                               const std::string& file) {
    TKnownAddonRows known;
    if (!record) {
        return known;  // a career the tool has not tracked yet
    }
    TAddonRowRecord read;
    try {
        read = ReadAddonRowRecord(*record, file);
    } catch (const Error& error) {
        known.NotCarried =
            "its record " + file + " is not as ZR9 Manager writes it (" + error.Detail() + ")";
        return known;
    }
    for (const auto& [key, rows] : read.Kept) {
        known.Stored.insert(key);
    }
    known.Rows = std::move(read.Kept);
    if (auto shortfall = CareerShortfall(career)) {
        known.NotCarried = *shortfall;
    } else if (read.State == TAddonRowRecord::TState::Pending) {
        known.NotCarried = "the save that last wrote it was stopped before it ended";
    } else if (read.State == TAddonRowRecord::TState::Restored) {
        known.NotCarried = "it was put back from a backup, whose add-on rows are not recorded";
    } else if (auto misfit = Misfit(career, read.Held)) {
        known.NotCarried = "it does not fit its record " + file + ": " + *misfit;
    } else {
        TakeHeldRows(career, read.Held, known.Rows);
    }
    return known;
}

TAddonRowRecord PendingRecordOfWrite(TKnownAddonRows known, const std::vector<THeldAddon>& held) {
    return {TAddonRowRecord::TState::Pending, held, std::move(known.Rows)};
}

TAddonRowRecord SettledRecordOfWrite(const TKnownAddonRows& known,
                                     const std::vector<THeldAddon>& held) {
    std::set<TAddonKey> heldKeys;
    for (const THeldAddon& addon : held) {
        heldKeys.insert(addon.Key);
    }
    TAddonRowRecord record{TAddonRowRecord::TState::Settled, held, {}};
    for (const auto& [key, rows] : known.Rows) {
        if (!heldKeys.contains(key)) {
            record.Kept.emplace_hint(record.Kept.end(), key, rows);
        }
    }
    return record;
}

}  // namespace zr9
