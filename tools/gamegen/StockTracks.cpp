#include <array>
#include <string_view>

#include "common/ZeroPadNumber.h"
#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/ColumnValues.h"
#include "tools/gamegen/InventedNames.h"
#include "tools/gamegen/StockLayout.h"
#include "tools/gamegen/StockTables.h"

namespace zr9::gamegen {

namespace {

using namespace std::string_view_literals;

struct TStockScenery {
    std::string_view Name;
    std::string_view EngineName;
};
constexpr std::array<TStockScenery, kStockSceneries> kStockSceneryNames{{
    {"Coral Bay", "coralbay"},
    {"Frostmark", "frostmark"},
    {"Redstone Canyon", "redstone"},
    {"Harbour Lights", "harbour"},
    {"Pinewood Hills", "pinewood"},
    {"Sunspire Coast", "sunspire"},
}};
constexpr std::array kSkies{"sky_day"sv, "sky_dusk"sv, "sky_night"sv, ""sv, "sky_rain"sv};
// Columns 14 and 15 of the track table were filled for the first tracks only.
constexpr std::int32_t kShortTrackColumnRows = 92;

std::int32_t TrackInScenery(std::int32_t row) {
    return row - FirstTrackRowOfStockScenery(StockSceneryOfTrackRow(row)) + 1;
}

std::string TwoDigits(std::int32_t number) {
    return ZeroPadNumber(number, 2);
}

}  // namespace

TBlockTable StockTrackTable(TRandom& random, TTextPool& texts, std::int32_t id) {
    // A track's name is its scenery's name and a kind; a few are the reverse of another.
    std::vector<std::string> names;
    for (std::int32_t r = 1; r <= kStockTrackRows; ++r) {
        const auto& scenery =
            kStockSceneryNames[static_cast<std::size_t>(StockSceneryOfTrackRow(r) - 1)];
        const std::int32_t t = TrackInScenery(r);
        names.push_back(t % 9 == 0 ? texts.Reference(TrackName(scenery.Name, t / 9 - 1), " (R)")
                                   : texts.Reference(TrackName(scenery.Name, t - 1)));
    }
    const auto sky = [&random](std::int32_t) {
        return MakeString(std::string(random.Pick(kSkies)));
    };
    return MakeTableOf(
        id, "Strecken", kStockTrackRows,
        {
            {"ID", RowIds()},
            {"Szenerie", [](std::int32_t r) { return MakeInteger(StockSceneryOfTrackRow(r)); }},
            {"StreckenID", [](std::int32_t r) { return MakeInteger(TrackInScenery(r)); }},
            {"Name", TextsOf(names)},
            {"Checkpoint", RandomIntegers(random, 3, 14)},
            {"Frei1", Constant(0)},
            {"Notiz", [](std::int32_t) { return MakeString(""); }},
            {"Frei2", Constant(0)},
            {"Laenge", RandomIntegers(random, 900, 12000)},
            {"Richtung", RandomIntegers(random, 1, 2)},
            {"Frei3", Constant(0)},
            {"Wegpunkt",
             [&random](std::int32_t) { return MakeInteger(random.Chance(15) ? 1 : 0); }},
            {"Menuebild",
             [](std::int32_t r) {
                 return MakeString("_tm" + TwoDigits(StockSceneryOfTrackRow(r)) +
                                   TwoDigits(TrackInScenery(r)));
             }},
            {"Bestzeit",
             [&random](std::int32_t) {
                 return MakeFloat(static_cast<float>(random.Between(480, 2400)) / 4.0f);
             },
             kShortTrackColumnRows},
            {"Geist",
             [](std::int32_t r) { return MakeString("ghost_" + ZeroPadNumber(r, 3) + ".gst"); },
             kShortTrackColumnRows},
            {"Typ", RandomIntegers(random, 1, 4)},
            {"Frei4", Constant(0)},
            {"Himmel1", sky},
            {"Himmel2", sky},
            {"Licht", sky},
            {"Wetter", sky},
            {"Musik",
             [](std::int32_t r) { return MakeString("track" + TwoDigits(r % 12 + 1) + ".ogg"); }},
            {"Intro", [](std::int32_t) { return MakeString("<<< LEER >>>"); }},
            {"Frei5", Constant(0)},
            {"Abschnitte", RandomIntegers(random, 1, 24)},
            {"ID2", RowIds()},
            {"Grip",
             [&random](std::int32_t) {
                 return MakeFloat(0.75f + static_cast<float>(random.Between(0, 20)) / 40.0f);
             }},
            {"Freischalten", RandomIntegers(random, -1, 12)},
        });
}

TBlockTable StockSceneryTable(TRandom& random, TTextPool& texts, std::int32_t id) {
    std::vector<std::string> names{texts.Reference("All sceneries")};
    for (const TStockScenery& scenery : kStockSceneryNames) {
        names.push_back(texts.Reference(std::string(scenery.Name)));
    }
    // Row 1 stands for no scenery in particular; rows 2 to 7 are the sceneries 1 to 6.
    const auto ofScenery = [](auto make) {
        return [make](std::int32_t r) { return r == 1 ? MakeString("") : MakeString(make(r - 1)); };
    };
    return MakeTableOf(
        id, "Szenerien", kStockSceneryRows,
        {
            {"ID", RowIds()},
            {"Engine", ofScenery([](std::int32_t s) {
                 return std::string(kStockSceneryNames[static_cast<std::size_t>(s - 1)].EngineName);
             })},
            {"Hintergrund", ofScenery([](std::int32_t s) { return "_scBG" + TwoDigits(s); })},
            {"Frei1", Constant(0)},
            {"Name", TextsOf(names)},
            {"Wetter", [&random](std::int32_t) { return MakeInteger(random.Between(1, 4)); }},
            {"Flagge", ofScenery([](std::int32_t s) { return "_scFL" + TwoDigits(s); })},
            {"FreieFahrt",
             [&random](std::int32_t r) {
                 // The id of one of the scenery's own tracks.
                 const std::int32_t s = r == 1 ? 1 : r - 1;
                 return MakeInteger(FirstTrackRowOfStockScenery(s) - 1 + random.Between(0, 3));
             }},
            {"Panorama", ofScenery([](std::int32_t s) { return "pano_" + TwoDigits(s) + ".tga"; })},
            {"Punkte", [](std::int32_t r) { return MakeInteger((r - 1) * 250); }},
        });
}

}  // namespace zr9::gamegen
