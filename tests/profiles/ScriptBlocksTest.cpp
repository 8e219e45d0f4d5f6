#include "profiles/ScriptBlocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/profiles/ScriptFixture.h"
#include "tests/support/ErrorOf.h"

namespace zr9 {
namespace {

using test::LinesOf;
using test::TScriptOptions;
using test::TScriptScenery;

TScriptPatch Build(const std::vector<TScriptScenery>& sceneries, const TScriptOptions& options) {
    TState state;
    test::AddSceneries(state, sceneries);
    test::SetScriptOptions(state, options);
    return BuildScriptPatch(state);
}

// Where a block goes and how long it is.
struct TBlockPlace {
    std::string Name;
    std::string Anchor;
    int Offset;
    int LineCount;
    bool operator==(const TBlockPlace&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TBlockPlace& p) {
    return out << p.Name << " @\"" << p.Anchor << "\"+" << p.Offset << " x" << p.LineCount;
}

std::vector<TBlockPlace> Places(const TScriptPatch& patch) {
    std::vector<TBlockPlace> places;
    for (std::int32_t b = 1; b <= patch.ScriptBlockCount; ++b) {
        const TScriptBlock& block = patch.ScriptBlocks[b];
        places.push_back({block.Name, block.Anchor, block.Offset, block.LineCount});
    }
    return places;
}

TEST(ScriptBlocks, EachOptionAddsItsBlocksInTheFixedOrder) {
    const std::vector<TBlockPlace> mileage = {{"DrivenKM", "  Text _iu", 14, 28},
                                              {"DrivenKM", "    :_iu", 1, 2}};
    const std::vector<TBlockPlace> stats = {{"AdvancedStats1", "  Text _oS", 25, 310},
                                            {"AdvancedStats1", "    :_oS", 1, 20}};
    // No scenery selected: the six blocks are there, empty.
    const std::vector<TBlockPlace> sceneries = {
        {"AddonSceneryBG", "  Bitmap _yL", 4, 0}, {"AddonSceneryBG", "    :_yL", 1, 0},
        {"AddonSceneryFL", "  Bitmap _hj", 4, 0}, {"AddonSceneryFL", "    :_hj", 1, 0},
        {"AddonTrackMaps", "  Bitmap _5H", 4, 0}, {"AddonTrackMaps", "    :_5H", 1, 0}};
    const auto join = [](std::vector<TBlockPlace> a, const std::vector<TBlockPlace>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        TScriptOptions options;
        std::vector<TBlockPlace> expected;
    };
    const std::vector<Case> cases = {
        {{false, false, false}, {}},
        {{false, true, false}, mileage},
        {{false, false, true}, stats},
        {{true, false, false}, sceneries},
        {{true, true, true}, join(join(mileage, stats), sceneries)},
    };
    for (const Case& c : cases) {
        const std::vector<TScriptScenery> unselected = {{1, "Coast", false, {0, 1}}};
        EXPECT_EQ(Places(Build(unselected, c.options)), c.expected)
            << c.options.SceneryBG << c.options.WriteKM << c.options.Stats;
    }
}

TEST(ScriptBlocks, MileageLinesAsTheMenuTakesThem) {
    const TScriptPatch patch = Build({}, {false, true, false});
    EXPECT_EQ(LinesOf(patch.ScriptBlocks[1]),
              (std::vector<std::string>{"Text _bqDrvTx",
                                        "{",
                                        "Position( 190, 392, 0 );",
                                        "Farbe( 128, 128, 128 );",
                                        "Schatten( true );",
                                        "SchattenOffset( 2, 3, 0 );",
                                        "SchattenAlpha( 160 );",
                                        "Groesse( 90, 24, 0 );",
                                        "UID( 0:1:161 );",
                                        "String( \"Driven\" );",
                                        "Font( _AQ );",
                                        "HAlign( 2 );",
                                        "VAlign( 1 );",
                                        "}",
                                        "",
                                        "Text _bqDrvKM",
                                        "{",
                                        "Position( 310, 392, 0 );",
                                        "Farbe( 128, 128, 128 );",
                                        "Schatten( true );",
                                        "SchattenOffset( 2, 3, 0 );",
                                        "SchattenAlpha( 160 );",
                                        "Groesse( 140, 24, 0 );",
                                        "UID( 11:3:1 );",
                                        "String( \"Driven Km\" );",
                                        "Font( _AQ );",
                                        "VAlign( 1 );",
                                        "}"}));
    EXPECT_EQ(LinesOf(patch.ScriptBlocks[2]), (std::vector<std::string>{":_bqDrvTx", ":_bqDrvKM"}));
}

TEST(ScriptBlocks, StatisticsLinesCarryTheirNumberPlaceAndText) {
    const TScriptPatch patch = Build({}, {false, false, true});
    const std::vector<std::string> objects = LinesOf(patch.ScriptBlocks[1]);
    // Statistic n takes lines 31 (n - 1) + 1 to 31 n.
    struct Case {
        int n;
        int line;  // within the statistic's 31
        const char* expected;
    };
    for (const Case& c : {Case{3, 1, "Text _bqStat3t"}, Case{3, 3, "Position( 350, 232, 0 );"},
                          Case{3, 9, "UID( 0:1:110 );"}, Case{3, 10, "String( \"Stat3\" );"},
                          Case{3, 13, "BuchstabenSkalierung( 80, 80, 100 );"}, Case{3, 15, ""},
                          Case{1, 16, "Text _bqStat1n"}, Case{1, 18, "Position( 200, 184, 0 );"},
                          Case{1, 24, "UID( 12:1:1 );"}, Case{1, 27, "HAlign( 2 );"},
                          Case{1, 29, "BuchstabenSkalierung( 90, 90, 100 );"}, Case{1, 30, "}"},
                          Case{8, 9, "UID( 0:1:531 );"}, Case{10, 3, "Position( 350, 400, 0 );"},
                          Case{10, 25, "String( \"Stat10\" );"}, Case{10, 31, ""}}) {
        EXPECT_EQ(objects.at(static_cast<std::size_t>(31 * (c.n - 1) + c.line - 1)), c.expected)
            << "statistic " << c.n << " line " << c.line;
    }
    const std::vector<std::string> members = LinesOf(patch.ScriptBlocks[2]);
    EXPECT_EQ(members.front(), ":_bqStat1t");
    EXPECT_EQ(members.at(5), ":_bqStat3n");
    EXPECT_EQ(members.back(), ":_bqStat10n");
}

TEST(ScriptBlocks, SceneryImagesOfTheSelectedSceneriesWithTheirTrackMaps) {
    // Alps is scenery 3 with a waypoint track between two normal ones; Coast is not selected;
    // track 4 of Alps has a Waypoint value the maps do not know.
    const TScriptPatch patch =
        Build({{1, "Coast", false, {0}}, {2, "Bay", true, {1}}, {3, "Alps", true, {0, 1, 0, 2}}},
              {true, false, false});
    const std::vector<std::vector<std::string>> expected = {
        {R"(Bitmap _bqScnBG02 { Pfad( ".\\Sceneries\\BG_Bay.tga" ); })",
         R"(Bitmap _bqScnBG03 { Pfad( ".\\Sceneries\\BG_Alps.tga" ); })"},
        {":_bqScnBG02", ":_bqScnBG03"},
        {R"(Bitmap _bqScnFL02 { Pfad( ".\\Sceneries\\flagBay.tga" ); })",
         R"(Bitmap _bqScnFL03 { Pfad( ".\\Sceneries\\flagAlps.tga" ); })"},
        {":_bqScnFL02", ":_bqScnFL03"},
        {R"(Bitmap _bqTrk0201 { Pfad( ".\\TrackMaps\\TrackBayWP01.tga" ); })",
         R"(Bitmap _bqTrk0301 { Pfad( ".\\TrackMaps\\TrackAlps01.tga" ); })",
         R"(Bitmap _bqTrk0303 { Pfad( ".\\TrackMaps\\TrackAlps02.tga" ); })",
         R"(Bitmap _bqTrk0302 { Pfad( ".\\TrackMaps\\TrackAlpsWP01.tga" ); })"},
        {":_bqTrk0201", ":_bqTrk0301", ":_bqTrk0302", ":_bqTrk0303", ":_bqTrk0304"}};
    ASSERT_EQ(patch.ScriptBlockCount, 6);
    for (std::int32_t b = 1; b <= 6; ++b) {
        EXPECT_EQ(LinesOf(patch.ScriptBlocks[b]), expected[static_cast<std::size_t>(b) - 1])
            << "block " << b;
    }
}

TEST(ScriptBlocks, SceneryNumbersFromOneHundredAreAsterisks) {
    const TScriptPatch patch = Build({{100, "Far", true, {0}}}, {true, false, false});
    EXPECT_EQ(LinesOf(patch.ScriptBlocks[2]), (std::vector<std::string>{":_bqScnBG**"}));
    EXPECT_EQ(LinesOf(patch.ScriptBlocks[5]),
              (std::vector<std::string>{
                  R"(Bitmap _bqTrk**01 { Pfad( ".\\TrackMaps\\TrackFar01.tga" ); })"}));
}

TEST(ScriptBlocks, TheTrackMapsOfAtMost2048TracksFit) {
    // 32 selected sceneries of 64 tracks fill the room exactly; unselected ones do not count.
    std::vector<TScriptScenery> sceneries;
    for (std::int32_t i = 1; i <= 32; ++i) {
        sceneries.push_back({i, "S" + std::to_string(i), true, std::vector<std::uint8_t>(64, 0)});
    }
    sceneries.push_back({33, "Spare", false, std::vector<std::uint8_t>(64, 0)});
    EXPECT_EQ(Build(sceneries, {true, false, false}).ScriptBlocks[6].LineCount, 2048);
    // Without the scenery images the tracks do not matter.
    sceneries.back().Selected = true;
    EXPECT_EQ(Build(sceneries, {false, true, false}).ScriptBlockCount, 2);

    const Error error = test::ErrorOf([&] { Build(sceneries, {true, false, false}); });
    EXPECT_EQ(error.Text(), "Range check error");
    EXPECT_NE(error.Detail().find("2112 tracks"), std::string::npos) << error.Detail();
}

}  // namespace
}  // namespace zr9
