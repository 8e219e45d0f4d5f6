// Where the desktop programs start: the folder the command line names, or one the player picks
// from the game folders found; what a wrong pick does and what is remembered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/FolderChoice.h"
#include "desktop/WindowTexts.h"
#include "platform/PathText.h"
#include "tools/testkit/FakeHome.h"

namespace zr9::test {

namespace {

namespace fs = std::filesystem;

TStartRequest Read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "zr9man");
    return ReadStartRequest(arguments);
}

// A player's disk with a game in each of two program folders, and the toolkit's part played by
// scripts: the offer answers Picks in turn (then cancels), and the start-up starts only in
// the folders of Starting.
struct TFolderChoiceBench {
    TFolderChoiceBench() {
        // In two places: the search keeps the order of its places.
        Environment.ProgramFolders = {Scratch / "Program Files", Scratch / "Program Files (x86)"};
        MakeGameFolder(Scratch / "Program Files" / "Zyrax 9");
        MakeGameFolder(Scratch / "Program Files (x86)" / "Zyrax 9 Demo", "frontend/ZR9.DS");
        fs::create_directories(Scratch / "Downloads");
    }

    // As the search spells it, with the system's separators.
    std::string Folder(std::string_view name) const {
        return PathToUtf8((Scratch / name).make_preferred());
    }

    TStartOutcome Run(const TStartRequest& request) {
        const TFolderMemory memory{[this] { return Remembered; },
                                   [this](const std::string& folder) { Remembered = folder; }};
        const TFolderChoiceWindows windows{
            [this](const TFolderOffer& offer) {
                Offers.push_back(offer);
                return Offers.size() <= Picks.size() ? Picks[Offers.size() - 1] : std::string();
            },
            [this](const std::string& text, const std::string&) { Said.push_back(text); }};
        return StartInGameFolder(request, memory, windows, Environment,
                                 [this](const fs::path& folder) {
                                     Started.push_back(PathToUtf8(folder));
                                     for (const std::string& starting : Starting) {
                                         if (PathToUtf8(folder) == starting) {
                                             return true;
                                         }
                                     }
                                     return false;
                                 });
    }

    TempFolder Scratch;
    TDiscoveryEnvironment Environment;
    std::string Remembered;
    std::vector<std::string> Picks;
    std::vector<std::string> Starting;
    std::vector<TFolderOffer> Offers;
    std::vector<std::string> Said;
    std::vector<std::string> Started;
};

TEST(FolderChoice, AFolderNamedWithCStartsAsItIsWithoutAnOffer) {
    for (const char* name : {"Program Files/Zyrax 9", "Downloads", "no such folder"}) {
        TFolderChoiceBench bench;
        bench.Starting = {bench.Folder("Program Files/Zyrax 9")};
        const bool game = std::string(name) == "Program Files/Zyrax 9";

        EXPECT_EQ(bench.Run(Read({"-C", bench.Folder(name)})),
                  game ? TStartOutcome::Started : TStartOutcome::Failed)
            << name;
        // The start-up says why it cannot start elsewhere; a start is not a pick.
        EXPECT_EQ(bench.Started, std::vector<std::string>{bench.Folder(name)});
        EXPECT_TRUE(bench.Offers.empty());
        EXPECT_EQ(bench.Remembered, "");
    }
}

TEST(FolderChoice, TheCurrentFolderStartsWhenItHoldsTheGameAndIsOfferedOtherwise) {
    TFolderChoiceBench bench;
    const fs::path before = fs::current_path();
    fs::current_path(bench.Scratch / "Program Files (x86)" / "Zyrax 9 Demo");
    bench.Starting = {""};
    const TStartOutcome inTheGame = bench.Run(Read({}));
    fs::current_path(bench.Scratch / "Downloads");
    const TStartOutcome outside = bench.Run(Read({}));
    fs::current_path(before);

    EXPECT_EQ(inTheGame, TStartOutcome::Started);
    EXPECT_EQ(outside, TStartOutcome::Cancelled);
    EXPECT_EQ(bench.Started, std::vector<std::string>{""});
    ASSERT_EQ(bench.Offers.size(), 1U);
    EXPECT_EQ(bench.Offers[0].Folders.size(), 2U);
}

TEST(FolderChoice, TheOfferListsTheFolderStartedLastFirstThenTheGamesFound) {
    TFolderChoiceBench bench;
    const std::string other = PathToUtf8(MakeGameFolder(bench.Scratch / "Games" / "ZR9"));
    bench.Remembered = other;
    bench.Run(Read({"--choose-folder"}));
    // A remembered folder that no longer holds the game is not offered; the chooser still
    // opens there.
    bench.Remembered = bench.Folder("Downloads");
    bench.Run(Read({"--choose-folder"}));
    // The folder found and remembered stands once.
    bench.Remembered = bench.Folder("Program Files (x86)/Zyrax 9 Demo");
    bench.Run(Read({"--choose-folder"}));

    ASSERT_EQ(bench.Offers.size(), 3U);
    const std::string game = bench.Folder("Program Files/Zyrax 9");
    const std::string demo = bench.Folder("Program Files (x86)/Zyrax 9 Demo");
    EXPECT_EQ(bench.Offers[0].Folders, (std::vector<std::string>{other, game, demo}));
    EXPECT_EQ(bench.Offers[0].Preselected, 0);
    EXPECT_EQ(bench.Offers[0].BrowseStart, other);
    EXPECT_STREQ(bench.Offers[0].Prompt, kGameFoldersFoundPrompt);
    EXPECT_EQ(bench.Offers[1].Folders, (std::vector<std::string>{game, demo}));
    EXPECT_EQ(bench.Offers[1].BrowseStart, bench.Folder("Downloads"));
    EXPECT_EQ(bench.Offers[2].Folders, (std::vector<std::string>{demo, game}));
    EXPECT_TRUE(bench.Started.empty());
}

TEST(FolderChoice, WithNoGameFoundTheOfferHasOnlyBrowse) {
    TFolderChoiceBench bench;
    bench.Environment = {};
    bench.Run(Read({"--choose-folder"}));

    ASSERT_EQ(bench.Offers.size(), 1U);
    EXPECT_TRUE(bench.Offers[0].Folders.empty());
    EXPECT_EQ(bench.Offers[0].Preselected, -1);
    EXPECT_STREQ(bench.Offers[0].Prompt, kNoGameFolderFoundPrompt);
}

TEST(FolderChoice, AWrongPickSaysWhyAndAsksAgainAndOnlyAFolderThatStartedIsRemembered) {
    TFolderChoiceBench bench;
    const std::string game = bench.Folder("Program Files/Zyrax 9");
    const std::string demo = bench.Folder("Program Files (x86)/Zyrax 9 Demo");
    // Not a game folder; a game whose start-up fails (it says why itself); one that starts.
    bench.Picks = {bench.Folder("Downloads"), demo, game};
    bench.Starting = {game};

    EXPECT_EQ(bench.Run(Read({"--choose-folder"})), TStartOutcome::Started);

    ASSERT_EQ(bench.Said.size(), 1U);
    EXPECT_EQ(bench.Said[0], "\"" + bench.Folder("Downloads") +
                                 "\" is not the Zyrax 9 folder: it holds no \"FrontEnd\\zr9.ds\". "
                                 "Pick the folder that holds FrontEnd and ZR9_PC.exe.");
    EXPECT_EQ(bench.Started, (std::vector<std::string>{demo, game}));
    ASSERT_EQ(bench.Offers.size(), 3U);
    // Asked again, the chooser opens at the folder picked last.
    EXPECT_EQ(bench.Offers[1].BrowseStart, bench.Folder("Downloads"));
    EXPECT_EQ(bench.Offers[2].BrowseStart, demo);
    EXPECT_EQ(bench.Remembered, game);
}

TEST(FolderChoice, CancellingTheOfferEndsTheProgramAndForgetsNothing) {
    TFolderChoiceBench bench;
    bench.Remembered = bench.Folder("Program Files/Zyrax 9");
    bench.Picks = {bench.Folder("Downloads")};

    EXPECT_EQ(bench.Run(Read({"--choose-folder"})), TStartOutcome::Cancelled);
    EXPECT_EQ(bench.Offers.size(), 2U);
    EXPECT_TRUE(bench.Started.empty());
    EXPECT_EQ(bench.Remembered, bench.Folder("Program Files/Zyrax 9"));
}

}  // namespace

}  // namespace zr9::test
