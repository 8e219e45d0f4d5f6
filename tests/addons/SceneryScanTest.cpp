#include "addons/SceneryScan.h"

#include <gtest/gtest.h>

#include "addons/ScanSupport.h"
#include "common/Error.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "state/ListLines.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/GeneratedFiles.h"
#include "tests/support/ScansOnView.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;

// The file of a scenery that has a name and nothing else.
std::string NamedSceneryBytes(const std::string& name) {
    TScenery scenery;
    scenery.Name = name;
    return test::SceneryFileBytes(scenery);
}

// A game folder with the six stock sceneries in its database (the last one's name carries
// text after its reference) and add-on sceneries written by the editor's writer.
struct SceneryGame {
    SceneryGame() {
        state.GameFolder = MakeGameFolder(PathToUtf8(folder.Path()));
        state.Database =
            test::DatabaseFixture()
                .Texts(1, 3, {"", "Alpine", "Desert", "Forest", "Harbour", "Canyon", "City"})
                .Texts(16, 5, {"", "[1]", "[2]", "[3]", "[4]", "[5]", "[6] Night"})
                .Database();
    }

    fs::path Sceneries() const { return folder / "AddOns" / "Sceneries"; }

    // Writes an add-on; `name` is the folder's name on disk (UTF-8).
    void Add(const std::string& name, const std::string& sceneryName = "Scenery") const {
        test::WriteBytes(Sceneries() / PathFromUtf8(name) / "EditScenery.sc2",
                         NamedSceneryBytes(sceneryName));
    }

    std::vector<std::string> Folders() const {
        std::vector<std::string> folders;
        for (int n = 1; n <= state.SceneryCount; ++n) {
            folders.push_back(state.Sceneries[n].Folder);
        }
        return folders;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const TPlainLine& line : view.Lines(TListId::CLBSceneries)) {
            lines.push_back(line.Text);
        }
        return lines;
    }

    test::TempFolder folder;
    TState state;
    PlainView view;
};

const std::vector<std::string> kStockLines = {
    "\xA0"
    "Alpine" +
        ItemPad + "1",
    "\xA0"
    "Desert" +
        ItemPad + "2",
    "\xA0"
    "Forest" +
        ItemPad + "3",
    "\xA0"
    "Harbour" +
        ItemPad + "4",
    "\xA0"
    "Canyon" +
        ItemPad + "5",
    "\xA0"
    "City Night" +
        ItemPad + "6"};

TEST(SceneryScan, NumbersFoldersByNameWithOnlyAToZFolded) {
    struct Case {
        std::vector<std::string> onDisk;    // UTF-8
        std::vector<std::string> numbered;  // Windows-1252
    };
    const std::vector<Case> cases = {
        {{"b", "A", "c_"}, {"A", "b", "c_"}},
        {{"_old", "Zeta"}, {"Zeta", "_old"}},
        {{"Banana", "apple"}, {"apple", "Banana"}},
        {{"Alp", "alps", "ALPINE"}, {"Alp", "ALPINE", "alps"}},
        // "\xE9lan" would come first if \xE9 were folded to \xC9.
        {{"\u00E9lan", "zulu", "\u00C9z", "9lives"}, {"9lives", "zulu", "\xC9z", "\xE9lan"}},
    };
    for (const Case& c : cases) {
        SceneryGame game;
        for (const std::string& name : c.onDisk) {
            game.Add(name);
        }
        test::ScanSceneriesShown(game.state, game.view);
        EXPECT_EQ(game.Folders(), c.numbered);
        EXPECT_EQ(game.view.ScanItemsShown.size(), c.numbered.size());
    }
}

TEST(SceneryScan, OnlyFoldersHoldingTheFileDirectlyAreSceneries) {
    SceneryGame game;
    game.Add("Alps");
    fs::create_directories(game.Sceneries() / "Empty");
    test::WriteBytes(game.Sceneries() / "Loose" / "readme.txt", "x");
    test::WriteBytes(game.Sceneries() / "Stray.sc2", "x");
    game.Add("Nested/Deep");
    test::WriteBytes(game.Sceneries() / "Quiet" / "editscenery.SC2",
                     test::SceneryFileBytes(TScenery{}));
    test::ScanSceneriesShown(game.state, game.view);
    EXPECT_EQ(game.Folders(), (std::vector<std::string>{"Alps", "Quiet"}));
    EXPECT_TRUE(game.view.Messages.empty());
}

TEST(SceneryScan, MissingFolderLeavesTheSixStockSceneries) {
    SceneryGame game;
    test::ScanSceneriesShown(game.state, game.view);
    EXPECT_EQ(game.view.Messages,
              (std::vector<TPlainMessage>{{"\"AddOns\\Sceneries\\\" not found", "Warning"}}));
    EXPECT_EQ(game.state.SceneryCount, 0);
    EXPECT_EQ(game.Lines(), kStockLines);
    for (const TPlainLine& line : game.view.Lines(TListId::CLBSceneries)) {
        EXPECT_TRUE(line.Grayed && !line.Enabled && !line.Checked) << line.Text;
    }
    EXPECT_EQ(game.view.Labels.at(TLabelId::Label127), "Available sceneries: 6");
}

TEST(SceneryScan, ListsAddonsBehindTheStockSceneries) {
    SceneryGame game;
    game.Add("Coast", "Coast");
    game.Add("Moor", "Misty Moor");
    test::WriteBytes(game.Sceneries() / "Plain" / "EditScenery.sc2", "ZR9\x02");
    game.state.Sceneries[2].Selected = -1;  // as the settings would have chosen it
    test::ScanSceneriesShown(game.state, game.view);

    std::vector<std::string> expected = kStockLines;
    expected.push_back(" Coast" + ItemPad + "1");
    expected.push_back(" Misty Moor" + ItemPad + "2");
    expected.push_back(" " + ItemPad + "3");  // no signature: listed without a name
    EXPECT_EQ(game.Lines(), expected);
    const std::vector<TPlainLine>& lines = game.view.Lines(TListId::CLBSceneries);
    EXPECT_FALSE(lines[6].Checked);
    EXPECT_TRUE(lines[7].Checked);
    EXPECT_TRUE(lines[6].Enabled && !lines[6].Grayed);
    EXPECT_EQ(game.view.Labels.at(TLabelId::Label127), "Available sceneries: 9");
    EXPECT_EQ(game.view.ScanItemsShown,
              (std::vector<std::string>{"1/3 (Coast)", "2/3 (Moor)", "3/3 (Plain)"}));
    EXPECT_FALSE(game.view.ScanItemVisible);
}

TEST(SceneryScan, FolderNamesAreMatchedWhateverTheirLetterCase) {
    SceneryGame game;
    test::WriteBytes(game.folder / "addons" / "SCENERIES" / "Coast" / "EditScenery.sc2",
                     NamedSceneryBytes("Coast"));
    test::ScanSceneriesShown(game.state, game.view);
    EXPECT_EQ(game.Folders(), (std::vector<std::string>{"Coast"}));
    EXPECT_EQ(game.state.Sceneries[1].Name, "Coast");
}

TEST(SceneryScan, AFaultyFileStopsTheScanNamingIt) {
    const std::string valid = NamedSceneryBytes("Coast");
    // The track count follows the signature, two unread bytes, four texts (only the name,
    // "Coast", not empty) and the free-ride track.
    const std::size_t countAt = 6 + 2 + 2 + (2 + 5 + 1) + 2 + 2;
    std::string tooMany = valid;
    tooMany.replace(countAt, 2, "\x41\x00", 2);
    struct Case {
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {tooMany, "Range check error"},
        {valid.substr(0, valid.size() - 1), "Read beyond end of file"},
    };
    for (const Case& c : cases) {
        SceneryGame game;
        const fs::path file = game.Sceneries() / "Coast" / "EditScenery.sc2";
        test::WriteBytes(file, c.bytes);
        const Error error = test::ErrorOf([&] { test::ScanSceneriesShown(game.state, game.view); });
        EXPECT_EQ(error.Text(), c.text);
        EXPECT_EQ(error.File(), PathToUtf8(file));
        EXPECT_TRUE(error.Offset());
    }
}

TEST(SceneryScan, MoreThan128SceneriesIsARangeCheckError) {
    SceneryGame game;
    test::MakeFoldersHolding(game.Sceneries(), "EditScenery.sc2", 129);
    const Error error = test::ErrorOf([&] { test::ScanSceneriesShown(game.state, game.view); });
    EXPECT_EQ(error.Text(), "Range check error");
    EXPECT_TRUE(game.view.ScanItemsShown.empty());
}

}  // namespace
}  // namespace zr9
