#include "tools/gamegen/CareerBuilder.h"

#include <array>
#include <string_view>

#include "common/ZeroPadNumber.h"
#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/ColumnValues.h"
#include "tools/gamegen/FillerTables.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

// A filler table as wide as a career table can be.
constexpr std::int32_t kWidestTable = 5;
constexpr std::int32_t kTableWithConditions = 4;
constexpr std::int32_t kMostColumns = 36;

// What a track row holds before its first race, and what it may hold after some.
struct TResultText {
    std::string_view Unraced;
    std::array<std::string_view, 3> Raced;
};
constexpr std::array<TResultText, 6> kResultTexts{{
    {"--:--.--", {"01:23.45", "02:07.90", "00:58.12"}},
    {"---", {"1st", "2nd", "3rd"}},
    {"---", {"Vexa", "Korrin", "Pellam"}},
    {"--", {"12", "07", "31"}},
    {"--", {"3", "1", "9"}},
    {"----", {"1998", "2004", "2008"}},
}};

// Which stock tracks the player has raced on: their rows hold numbers and results.
using TRaced = std::vector<bool>;

TValueOf IfRaced(TRandom& random, const TRaced& raced, std::int32_t lo, std::int32_t hi) {
    return [&random, &raced, lo, hi](std::int32_t r) {
        return MakeInteger(raced[static_cast<std::size_t>(r - 1)] ? random.Between(lo, hi) : 0);
    };
}

TBlockTable TrackTable(TRandom& random) {
    TRaced raced(kStockTrackRows);
    for (auto&& r : raced) {
        r = random.Chance(30);
    }
    std::vector<TColumnPlan> columns{
        {"Gekauft", [&random](std::int32_t) { return MakeInteger(random.Chance(40) ? 1 : 0); }},
        {"Runden", IfRaced(random, raced, 1, 60)},
        {"Siege", IfRaced(random, raced, 0, 9)},
        {"Medaille", IfRaced(random, raced, 0, 3)},
    };
    for (const TResultText& text : kResultTexts) {
        columns.push_back({"Ergebnis" + std::to_string(columns.size() + 1),
                           [&random, &raced, text](std::int32_t r) {
                               return MakeString(std::string(raced[static_cast<std::size_t>(r - 1)]
                                                                 ? random.Pick(text.Raced)
                                                                 : text.Unraced));
                           }});
    }
    columns.push_back({"Bestzeit", [&random](std::int32_t) { return FillerValue(random, 1); }});
    columns.push_back({"Geist", [&random](std::int32_t) { return FillerValue(random, 2); }});
    return MakeTableOf(108, "Strecken", kStockTrackRows, columns);
}

TBlockTable SceneryTable() {
    return MakeTableOf(
        109, "Szenerien", kStockSceneries,
        {
            {"ErsteStrecke",
             [](std::int32_t s) { return MakeInteger(FirstTrackRowOfStockScenery(s)); }},
            {"Offen", Constant(1)},
        });
}

TBlockTable MissionTable(TRandom& random) {
    return MakeTableOf(
        110, "Missionen", kStockMissionRows,
        {
            {"Offen", [&random](std::int32_t) { return MakeInteger(random.Chance(70) ? 1 : 0); }},
            {"Ergebnis", RandomIntegers(random, 0, 3)},
            {"Punkte", RandomIntegers(random, 0, 900)},
            {"Versuche", RandomIntegers(random, 0, 12)},
        });
}

TBlockTable CarTable(TRandom& random, std::int32_t carCount) {
    return MakeTableOf(
        113, "Autos", carCount,
        {
            {"Gekauft", [&random](std::int32_t) { return MakeInteger(random.Chance(25) ? 1 : 0); }},
            {"Kilometer", RandomIntegers(random, 0, 40000)},
            {"Lackierung",
             [](std::int32_t r) { return MakeString("paint" + ZeroPadNumber(r % 5, 2)); }},
        });
}

TBlockTable RaceTable(TRandom& random) {
    return MakeTableOf(117, "Rennen", kStockRaceRows,
                       {
                           {"Platz", RandomIntegers(random, 0, 8)},
                           {"Punkte", RandomIntegers(random, 0, 250)},
                           {"Geld", RandomIntegers(random, 0, 5000)},
                       });
}

TBlockTable PlayerTable(TRandom& random, const std::string& name) {
    return MakeTableOf(
        101, "Spieler", 1,
        {
            {"Name", [name](std::int32_t) { return MakeString(name); }},
            {"Geld", RandomIntegers(random, 0, 250000)},
            {"Punkte", RandomIntegers(random, 0, 20000)},
            {"Spielzeit", [&random](std::int32_t) { return FillerValue(random, 1); }},
            {"Version", Constant(3)},
        });
}

TBlockTable FillerOfCareer(TRandom& random, std::int32_t t) {
    const std::int32_t columns = t == kWidestTable ? kMostColumns : random.Between(1, 8);
    return FillerTable(random, 100 + t, t % 3 == 0 ? "" : "Daten" + std::to_string(t), columns,
                       random.Between(1, 30), t == kTableWithConditions);
}

}  // namespace

TBlockFile MakeCareer(const TCareerOptions& options) {
    TRandom random = TRandom(options.Seed).Fork("career");
    TBlockFile career = MakeBlockFile("ZR9CARR\x01");
    for (std::int32_t t = 1; t <= kCareerTableCount; ++t) {
        career.Tables.push_back([&] {
            switch (t) {
                case 1:
                    return PlayerTable(random, options.PlayerName);
                case kCareerTrackTable:
                    return TrackTable(random);
                case kCareerSceneryTable:
                    return SceneryTable();
                case kCareerMissionTable:
                    return MissionTable(random);
                case kCareerCarTable:
                    return CarTable(random, options.StockCarCount);
                case kCareerRaceTable:
                    return RaceTable(random);
                default:
                    return FillerOfCareer(random, t);
            }
        }());
    }
    return career;
}

}  // namespace zr9::gamegen
