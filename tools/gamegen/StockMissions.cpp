#include <array>
#include <numeric>
#include <string_view>

#include "common/ZeroPadNumber.h"
#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/ColumnValues.h"
#include "tools/gamegen/FillerTables.h"
#include "tools/gamegen/InventedNames.h"
#include "tools/gamegen/StockLayout.h"
#include "tools/gamegen/StockTables.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

// Mission classes of the stock missions; each one a top-level node of the mission tree.
constexpr std::array kMissionClasses{12, 3, 7, 21, 5, 9, 15, 30};
constexpr std::array kRaceNotes{"day"sv, "night"sv, ""sv, "rain"sv, "fog"sv};
constexpr std::int32_t kMostRacesPerStockMission = 4;

}  // namespace

std::vector<std::int32_t> StockRaceCounts(TRandom& random) {
    std::vector<std::int32_t> counts(kStockMissionRows, 1);
    counts[0] = 0;
    for (std::int32_t extra = kStockRaceRows - (kStockMissionRows - 1); extra > 0;) {
        auto& count = counts[static_cast<std::size_t>(random.Between(1, kStockMissionRows - 1))];
        if (count < kMostRacesPerStockMission) {
            ++count;
            --extra;
        }
    }
    return counts;
}

TBlockTable StockMissionTable(TRandom& random, TTextPool& texts, std::int32_t id,
                              const std::vector<std::int32_t>& raceCounts) {
    std::vector<std::string> names{texts.Reference("No mission")};
    for (std::int32_t m = 1; m < kStockMissionRows; ++m) {
        names.push_back(texts.Reference(MissionName(m * 5)));
    }
    const auto text = [](std::string_view stem) {
        return [stem](std::int32_t r) {
            return MakeString(r % 4 == 0 ? "" : std::string(stem) + ZeroPadNumber(r - 1, 3));
        };
    };
    return MakeTableOf(
        id, "Missionen", kStockMissionRows,
        {
            {"ID", RowIds()},
            {"Ereignis", RandomIntegers(random, 1, 9)},
            {"Punkte",
             [&random](std::int32_t r) {
                 return MakeInteger(r == 1 ? 0 : random.Between(0, 100) * 50);
             }},
            {"Frei1", Constant(0)},
            {"Frei2", Constant(0)},
            {"Rennen",
             [&](std::int32_t r) {
                 return MakeInteger(raceCounts[static_cast<std::size_t>(r - 1)]);
             }},
            {"Name", TextsOf(names)},
            {"Ergebnis", RandomIntegers(random, 1, 3)},
            {"Frei3", Constant(0)},
            {"Intro", text("mis_intro_")},
            {"Ziel", text("mis_goal_")},
            {"Sieg", text("mis_win_")},
            {"Niederlage", text("mis_lose_")},
            {"Aktiv", Constant(1)},
            {"Klasse",
             [&random](std::int32_t r) {
                 return MakeInteger(r == 1 ? 0 : random.Pick(kMissionClasses));
             }},
            {"Frei4", Constant(0)},
            {"Preisgeld",
             [&random](std::int32_t) { return MakeInteger(random.Between(1, 40) * 250); }},
            {"Wert18", RandomIntegers(random, 0, 9)},
            {"Schwierigkeit",
             [&random](std::int32_t) {
                 return MakeFloat(static_cast<float>(random.Between(2, 20)) / 4.0f);
             }},
        });
}

TBlockTable StockRaceTable(TRandom& random, std::int32_t id,
                           const std::vector<std::int32_t>& raceCounts) {
    // The mission id (table 19 row - 1) and the race's number within it, for every race row.
    std::vector<std::pair<std::int32_t, std::int32_t>> owners;
    for (std::size_t m = 0; m < raceCounts.size(); ++m) {
        for (std::int32_t t = 1; t <= raceCounts[m]; ++t) {
            owners.emplace_back(static_cast<std::int32_t>(m), t);
        }
    }
    const auto numbers = [&random](std::int32_t) { return MakeInteger(random.Between(0, 500)); };
    const auto note = [&random](std::int32_t) {
        return MakeString(std::string(random.Pick(kRaceNotes)));
    };
    std::vector<TColumnPlan> columns{
        {"ID", RowIds()},
        {"Strecke", [](std::int32_t r) { return MakeString("race_" + ZeroPadNumber(r, 3)); }},
        {"StreckenID", RandomIntegers(random, 0, 183)},
        {"Frei1", Constant(0)},
        {"Frei2", Constant(0)},
        {"Frei3", Constant(0)},
    };
    for (std::int32_t c = 7; c <= 17; ++c) {
        columns.push_back({"A" + std::to_string(c), numbers});
    }
    columns.push_back({"Wetter", note});
    columns.push_back({"Frei4", Constant(0)});
    for (std::int32_t c = 20; c <= 30; ++c) {
        columns.push_back({"B" + std::to_string(c), numbers});
    }
    columns.push_back({"Mission", [&](std::int32_t r) {
                           return MakeInteger(owners[static_cast<std::size_t>(r - 1)].first);
                       }});
    columns.push_back({"Nummer", [&](std::int32_t r) {
                           return MakeInteger(owners[static_cast<std::size_t>(r - 1)].second);
                       }});
    for (std::int32_t c = 33; c <= 41; ++c) {
        columns.push_back({"C" + std::to_string(c), numbers});
    }
    columns.push_back({"Start", note});
    columns.push_back({"Ziel", note});
    columns.push_back({"Letzte", RandomIntegers(random, 0, 3)});
    columns.push_back({"Faktor", [&random](std::int32_t) { return FillerValue(random, 1); }});
    columns.push_back({"Kommentar", [&random](std::int32_t) { return FillerValue(random, 2); }});
    return MakeTableOf(id, "Rennen", kStockRaceRows, columns);
}

}  // namespace zr9::gamegen
