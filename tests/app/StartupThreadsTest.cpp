// The scans read their files on several threads; what the start-up shows and fills must not
// depend on how many, nor on the order the reads end in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Startup.h"
#include "tests/app/StartupFixture.h"
#include "tools/gamegen/GameFolder.h"
#include "tools/testkit/TempFolder.h"
#include "view/PlainView.h"

namespace zr9 {
namespace {

using gamegen::TBrokenKind;
using test::TempFolder;

constexpr TListId kLists[] = {TListId::CLBProfiles, TListId::CLBSceneries, TListId::CLBMissions,
                              TListId::CBCars,      TListId::ListCars2,    TListId::LBTracks};

std::unique_ptr<test::TStarted> StartWithThreads(const std::filesystem::path& game, int threads) {
    TStartupSettings settings;
    settings.ReadThreads = threads;
    return test::Start(game, settings);
}

// Everything the player sees of the start-up: the splash's lines, the messages and the lists.
void ExpectSameWindows(const PlainView& one, const PlainView& many) {
    EXPECT_EQ(one.ScanPhasesShown, many.ScanPhasesShown);
    EXPECT_EQ(one.ScanItemsShown, many.ScanItemsShown);
    EXPECT_EQ(one.Messages, many.Messages);
    for (const TListId list : kLists) {
        EXPECT_EQ(one.Lines(list), many.Lines(list)) << static_cast<int>(list);
    }
    ASSERT_EQ(one.TreeNodes.size(), many.TreeNodes.size());
    for (std::size_t i = 0; i < one.TreeNodes.size(); ++i) {
        EXPECT_EQ(one.TreeNodes[i].Text, many.TreeNodes[i].Text);
        EXPECT_EQ(one.TreeNodes[i].Parent, many.TreeNodes[i].Parent);
    }
}

void ExpectSameState(const TState& one, const TState& many) {
    EXPECT_EQ(one.StartupCompleted, many.StartupCompleted);
    EXPECT_EQ(one.CloseRequested, many.CloseRequested);
    EXPECT_EQ(one.ProfileCount, many.ProfileCount);
    EXPECT_TRUE(one.Profiles == many.Profiles);
    EXPECT_TRUE(one.Careers == many.Careers);
    EXPECT_TRUE(one.CareerStamps == many.CareerStamps);
    EXPECT_EQ(one.CarCount, many.CarCount);
    EXPECT_TRUE(one.Cars == many.Cars);
    EXPECT_EQ(one.CarList, many.CarList);
    EXPECT_EQ(one.CarMenu, many.CarMenu);
    EXPECT_EQ(one.SceneryCount, many.SceneryCount);
    EXPECT_TRUE(one.Sceneries == many.Sceneries);
    EXPECT_EQ(one.MissionCount, many.MissionCount);
    EXPECT_TRUE(one.Missions == many.Missions);
}

// Enough items of each kind that eight threads overtake one another, with each fault a scan
// reports: a damaged car, a scenery name passed over, a damaged career, and a mission file cut
// short, which ends the start-up with its error.
TEST(StartupThreads, OneThreadAndEightGiveTheSameStartup) {
    std::vector<TBrokenKind> faults = {TBrokenKind::None, TBrokenKind::CarUnknownTag,
                                       TBrokenKind::CareerUnknownTag, TBrokenKind::MissionCutShort};
#ifndef _WIN32
    // Windows cannot hold the name, so no folder there has it.
    faults.push_back(TBrokenKind::SceneryFolderName);
#endif
    for (const TBrokenKind broken : faults) {
        SCOPED_TRACE(std::string(gamegen::BrokenKindName(broken)));
        TempFolder game;
        gamegen::TGameFolderOptions options = gamegen::DemoPreset();
        options.ProfileCount = 8;
        options.CarCount = 32;
        options.SceneryCount = 16;
        options.MissionCount = 16;
        options.Broken = broken;
        gamegen::GenerateGameFolder(game.Path(), options);

        const auto one = StartWithThreads(game.Path(), 1);
        const auto many = StartWithThreads(game.Path(), 8);

        EXPECT_EQ(one->Completed, many->Completed);
        EXPECT_FALSE(one->View.ScanItemsShown.empty());
        ExpectSameWindows(one->View, many->View);
        ExpectSameState(one->State, many->State);
    }
}

}  // namespace
}  // namespace zr9
