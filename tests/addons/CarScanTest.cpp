#include "addons/CarScan.h"

#include <gtest/gtest.h>

#include "addons/ScanSupport.h"
#include "common/Error.h"
#include "ds/ByteCodecs.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "state/ListLines.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/ScansOnView.h"
#include "tools/gamegen/CarFileWriter.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using gamegen::TCarFileContent;

struct TStockCar {
    std::string Brand;
    std::string Model;
    std::int32_t Score = 0;
    std::int32_t MenuClass = 0;
};

// A game folder whose database holds the given stock cars in rows 2 onwards of table 24
// (row 1 is not a car), with add-on cars written by the editor's writer.
struct CarGame {
    explicit CarGame(const std::vector<TStockCar>& stock = {}) {
        state.GameFolder = MakeGameFolder(PathToUtf8(folder.Path()));
        std::vector<std::string> brands{"Brand"}, models{"Model"};
        std::vector<std::int32_t> scores{0}, classes{0};
        for (const TStockCar& car : stock) {
            brands.push_back(car.Brand);
            models.push_back(car.Model);
            scores.push_back(car.Score);
            classes.push_back(car.MenuClass);
        }
        state.Database = test::DatabaseFixture()
                             .Texts(24, 3, models)
                             .Integers(24, 4, scores)
                             .Integers(24, 7, classes)
                             .Texts(24, 44, brands)
                             .Database();
        fs::create_directories(Autos());
    }

    fs::path Autos() const { return folder / "AddOns" / "autos"; }

    void Add(const std::string& name, const TCarFileContent& car) const {
        test::WriteBytes(Autos() / PathFromUtf8(name) / "EditCar.car", gamegen::CarFileBytes(car));
    }

    // The number the scan gave the add-on in this folder.
    int Number(const std::string& name) const {
        for (int n = 1; n <= state.CarCount; ++n) {
            if (state.Cars[n].Folder == name) {
                return n;
            }
        }
        ADD_FAILURE() << name;
        return 0;
    }

    std::vector<std::string> Lines(TListId list) const {
        std::vector<std::string> lines;
        for (const TPlainLine& line : view.Lines(list)) {
            lines.push_back(line.Text);
        }
        return lines;
    }

    // The car menu as the user sees it: each line without its hidden numbers.
    std::vector<std::string> VisibleMenu() const {
        std::vector<std::string> lines = Lines(TListId::ListCars2);
        for (std::string& line : lines) {
            line = line.substr(0, line.find(ItemPad));
        }
        return lines;
    }

    test::TempFolder folder;
    TState state;
    PlainView view;
};

TEST(CarScan, ListsStockAndAddonCarsWithTheirHiddenNumbers) {
    CarGame game({{"Zy", "Five", 300, 1}});
    game.Add("Racer", {"", "Racer", 120, 1, true});
    game.Add("Alfa", {"Alfa", "Spider", 90, 2, true});
    game.Add("Ghost", {"Ghost", "Plain", 5, 0, false});
    test::ScanCarsShown(game.state, game.view);

    ASSERT_EQ(game.state.CarCount, 3);
    const int racer = game.Number("Racer");
    const int alfa = game.Number("Alfa");
    const int ghost = game.Number("Ghost");
    EXPECT_EQ(game.state.Cars[alfa].DisplayName, " Alfa Spider");
    // No brand column: no brand, whatever the car read before it had.
    EXPECT_EQ(game.state.Cars[ghost].Brand, "");
    EXPECT_EQ(game.state.Cars[ghost].DisplayName, " Plain");

    // Sorted without regard to letter case; add-on lines (grave accent) before stock lines
    // (no-break space).
    EXPECT_EQ(game.Lines(TListId::CBCars),
              (std::vector<std::string>{"` Alfa Spider" + ItemPad + std::to_string(alfa),
                                        "` Plain" + ItemPad + std::to_string(ghost),
                                        "` Racer" + ItemPad + std::to_string(racer),
                                        "\xA0Zy Five" + ItemPad + "1"}));
    EXPECT_EQ(game.state.CarList,
              (std::vector<TItemRef>{{true, alfa}, {true, ghost}, {true, racer}, {false, 1}}));
    EXPECT_EQ(game.view.SelectedLine(TListId::CBCars), 0);

    EXPECT_EQ(
        game.Lines(TListId::ListCars2),
        (std::vector<std::string>{"", "` Alfa Spider" + ItemPad + std::to_string(alfa) + " 90", "",
                                  "` Racer" + ItemPad + std::to_string(racer) + " 120",
                                  "\xA0Zy Five" + ItemPad + "1 300"}));
    EXPECT_EQ(game.view.Labels.at(TLabelId::Label141), "Available cars: 1+3");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(game.view.ScanItemsShown[static_cast<std::size_t>(n - 1)],
                  ScanItemText(n, 3, game.state.Cars[n].Folder));
    }
    EXPECT_FALSE(game.view.ScanItemVisible);
    EXPECT_TRUE(game.view.Messages.empty());
    EXPECT_FALSE(game.state.CloseRequested);
}

TEST(CarScan, MenuGroupsByClassOrderedByScore) {
    struct Case {
        const char* what;
        std::vector<TStockCar> stock;
        std::vector<std::string> menu;
    };
    const std::vector<Case> cases = {
        {"groups by their lowest score",
         {{"S", "c1 high", 30, 1}, {"S", "c1 low", 10, 1}, {"S", "c2", 5, 2}},
         {"", "\xA0S c2", "", "\xA0S c1 low", "\xA0S c1 high"}},
        {"equal scores keep row order, equal groups class order",
         {{"S", "c2", 7, 2}, {"S", "c1 first", 7, 1}, {"S", "c1 second", 7, 1}},
         {"", "\xA0S c1 first", "\xA0S c1 second", "", "\xA0S c2"}},
        {"negative scores come first",
         {{"S", "plus", 5, 1}, {"S", "minus", -3, 1}, {"S", "c2", -10, 2}},
         {"", "\xA0S c2", "", "\xA0S minus", "\xA0S plus"}},
        {"classes outside 1 to 2048 have no group",
         {{"S", "zero", 1, 0},
          {"S", "negative", 2, -1},
          {"S", "over", 3, 2049},
          {"S", "last", 4, 2048}},
         {"", "\xA0S last"}},
        {"no cars", {}, {}},
    };
    for (const Case& c : cases) {
        CarGame game(c.stock);
        test::ScanCarsShown(game.state, game.view);
        EXPECT_EQ(game.VisibleMenu(), c.menu) << c.what;
        EXPECT_EQ(game.view.Lines(TListId::CBCars).size(), c.stock.size()) << c.what;
        EXPECT_EQ(game.view.Labels.at(TLabelId::Label141),
                  "Available cars: " + std::to_string(c.stock.size()) + "+0")
            << c.what;
    }
}

TEST(CarScan, AnEmptyStockCarTableCountsNoStockCars) {
    CarGame game;
    game.state.Database = test::DatabaseFixture().Texts(24, 3, {}).Texts(24, 44, {}).Database();
    game.Add("Solo", {"", "Solo", 10, 1, true});
    test::ScanCarsShown(game.state, game.view);
    EXPECT_EQ(game.view.Labels.at(TLabelId::Label141), "Available cars: 0+1");
}

TEST(CarScan, StockCarsComeBeforeAddonsOfTheSameScore) {
    CarGame game({{"S", "row2", 50, 1}, {"S", "row3", 50, 1}});
    game.Add("X", {"", "X", 50, 1, true});
    game.Add("Y", {"", "Y", 50, 1, true});
    game.Add("Low", {"", "Low", 10, 1, true});
    test::ScanCarsShown(game.state, game.view);
    const bool xFirst = game.Number("X") < game.Number("Y");
    EXPECT_EQ(game.VisibleMenu(),
              (std::vector<std::string>{"", "` Low", "\xA0S row2", "\xA0S row3",
                                        xFirst ? "` X" : "` Y", xFirst ? "` Y" : "` X"}));
}

TEST(CarScan, OnlyFoldersHoldingACarFileAreCars) {
    CarGame game;
    game.Add("Alfa", {"Alfa", "Spider", 1, 1, true});
    test::WriteBytes(game.Autos() / "lower" / "editcar.CAR",
                     gamegen::CarFileBytes({"", "Lower", 2, 1, true}));
    fs::create_directories(game.Autos() / "Empty");
    test::WriteBytes(game.Autos() / "Nested" / "Deep" / "EditCar.car", "");
    test::WriteBytes(game.Autos() / "EditCar.car", "");
    test::ScanCarsShown(game.state, game.view);
    ASSERT_EQ(game.state.CarCount, 2);
    EXPECT_EQ(game.state.Cars[game.Number("lower")].Model, "Lower");
    EXPECT_EQ(game.state.Cars[game.Number("Alfa")].Model, "Spider");
}

TEST(CarScan, MissingFolderListsNoCarAtAll) {
    CarGame game({{"Zy", "Five", 300, 1}});
    fs::remove_all(game.folder / "AddOns");
    test::ScanCarsShown(game.state, game.view);
    EXPECT_EQ(game.view.Messages,
              (std::vector<TPlainMessage>{{"\"AddOns\\autos\\\" not found", "Warning"}}));
    EXPECT_EQ(game.state.CarCount, 0);
    EXPECT_TRUE(game.Lines(TListId::CBCars).empty());
    EXPECT_TRUE(game.Lines(TListId::ListCars2).empty());
    EXPECT_EQ(game.view.Labels.at(TLabelId::Label141), "Available cars:");
}

TEST(CarScan, MalformedCarFileIsReportedAndClosesTheTool) {
    const std::string bytes = gamegen::CarFileBytes({"Alfa", "Spider", 120, 3, true});
    const std::size_t brandAt = bytes.find("\x10" + Int32ToBytes(4) + "Alfa");
    ASSERT_NE(brandAt, std::string::npos);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t offset;
    };
    const std::vector<Case> cases = {
        {"cut", bytes.substr(0, brandAt + 6), brandAt + 5},
        {"negative length", std::string(bytes).replace(brandAt + 1, 4, "\xFF\xFF\xFF\xFF"),
         brandAt},
        {"unknown tag", std::string(bytes).replace(brandAt, 1, "\x03"), brandAt},
    };
    for (const Case& c : cases) {
        CarGame game;
        game.Add("Good", {"", "Good", 1, 1, true});
        test::WriteBytes(game.Autos() / "Broken" / "EditCar.car", c.bytes);
        test::ScanCarsShown(game.state, game.view);

        ASSERT_EQ(game.view.Messages.size(), 1u) << c.what;
        const std::string prefix = "\"AddOns\\autos\\Broken\\EditCar.car\" is damaged at byte " +
                                   std::to_string(c.offset) + ": ";
        EXPECT_EQ(game.view.Messages[0].Text.substr(0, prefix.size()), prefix) << c.what;
        EXPECT_EQ(game.view.Messages[0].Caption, "Error") << c.what;
        EXPECT_TRUE(game.state.CloseRequested) << c.what;
        // The values before the damage stay; the scan goes on with the other cars.
        const TCar& broken = game.state.Cars[game.Number("Broken")];
        EXPECT_EQ(broken.Model, "Spider") << c.what;
        EXPECT_EQ(broken.DisplayName, " Spider") << c.what;
        EXPECT_EQ(game.state.Cars[game.Number("Good")].Model, "Good") << c.what;
        EXPECT_EQ(game.view.Lines(TListId::CBCars).size(), 2u) << c.what;
    }
}

TEST(CarScan, MoreThan2048CarFoldersIsARangeCheckError) {
    CarGame game;
    test::MakeFoldersHolding(game.Autos(), "EditCar.car", 2049);
    const Error error = test::ErrorOf([&] { test::ScanCarsShown(game.state, game.view); });
    EXPECT_EQ(error.Text(), "Range check error");
    EXPECT_TRUE(game.view.ScanItemsShown.empty());
}

}  // namespace
}  // namespace zr9
