// The main window as the keyboard and a screen reader reach it, whatever the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/KeyboardAccess.h"
#include "desktop/WindowTexts.h"

namespace zr9::test {

namespace {

std::vector<std::string> Names(const std::vector<TKeyboardControl>& order) {
    std::vector<std::string> names;
    for (const TKeyboardControl& control : order) {
        names.push_back(control.Name);
    }
    return names;
}

}  // namespace

TEST(KeyboardAccessTest, TheTabOrderFollowsTheScreen) {
    const std::vector<std::string> expected{
        "CLBProfiles", "R_SceneryBG",  "R_WriteKM",          "r_Stats",       "Cheat_AllCarsTracks",
        "ScAll",       "ScNone",       "SaveAllChanges",     "SaveAndRunZR9", "Preview",
        "Backups",     "InstallAddon", "InstallAddonFolder", "About",         "PageControl1",
        "CBCars",      "ListCars2",    "CLBSceneries",       "LBTracks",      "CLBMissions",
        "TWMissions"};
    const std::vector<TKeyboardControl> order = MainWindowTabOrder(StandardCommands());
    EXPECT_EQ(Names(order), expected);
    // The pages' controls after the tabs, page by page.
    int page = kOnTheWindow;
    for (const TKeyboardControl& control : order) {
        EXPECT_GE(control.Page, page) << control.Name;
        page = control.Page;
    }
}

TEST(KeyboardAccessTest, AnAddedCommandTakesItsPlaceAmongTheCommands) {
    TCommandTable commands = StandardCommands();
    commands.push_back(
        {.Name = "Wave", .Caption = "Wave && smile", .Run = {}, .AccessKey = 'W', .Tip = ""});
    const std::vector<TKeyboardControl> order = MainWindowTabOrder(commands);
    const std::vector<std::string> names = Names(order);
    const auto wave = std::find(names.begin(), names.end(), "Wave");
    ASSERT_NE(wave, names.end());
    EXPECT_EQ(*(wave - 1), "About");
    EXPECT_EQ(*(wave + 1), "PageControl1");
    EXPECT_EQ(MarkAccessKey(KeyboardControl(order, "Wave").Caption, 'W'), "&Wave && smile");
    EXPECT_THROW(KeyboardControl(order, "Nothing"), Error);
}

// Every access key marks a letter of its caption and no two of the window are the same: Alt
// with a letter reaches one control.
TEST(KeyboardAccessTest, AccessKeysAreLettersOfTheirCaptionsAndUniqueInTheWindow) {
    std::map<char, std::string> taken;
    const auto take = [&taken](char key, const std::string& caption) {
        ASSERT_NE(key, 0) << caption;
        EXPECT_NE(MarkAccessKey(caption, key), caption) << key << " in " << caption;
        const auto [clash, added] = taken.emplace(key, caption);
        EXPECT_TRUE(added) << key << " of " << caption << " is that of " << clash->second;
    };
    for (const TKeyboardControl& control : MainWindowTabOrder(StandardCommands())) {
        if (control.Name != "PageControl1") {
            take(control.AccessKey, control.Caption);
        }
    }
    for (std::size_t page = 0; page < kPageAccessKeys.size(); ++page) {
        take(kPageAccessKeys[page], kPageCaptions[page]);
    }
}

TEST(KeyboardAccessTest, EveryControlHasANameToRead) {
    const std::vector<TKeyboardControl> order = MainWindowTabOrder(StandardCommands());
    for (const TKeyboardControl& control : order) {
        EXPECT_FALSE(AccessibleName(control.Caption).empty()) << control.Name;
    }
    EXPECT_EQ(AccessibleName(KeyboardControl(order, "CLBProfiles").Caption), "Player profiles");
    EXPECT_EQ(AccessibleName(KeyboardControl(order, "SaveAndRunZR9").Caption), "Save & Run ZR9");
    EXPECT_EQ(KeyboardControl(order, "SaveAllChanges").Description, "Shortcut Ctrl+S");
    EXPECT_EQ(KeyboardControl(order, "About").Description, "Shortcut F1");
}

TEST(KeyboardAccessTest, TheMarkGoesBeforeTheKeysLetterAWordsFirstLetterFirst) {
    const std::vector<std::tuple<std::string, char, std::string>> cases{
        {"Save all changes", 'S', "&Save all changes"},
        {"Save all changes", 's', "&Save all changes"},
        {"Save && Run ZR9", 'R', "Save && &Run ZR9"},
        {"Select all", 'A', "Select &all"},
        {"Cars menu order", 'U', "Cars men&u order"},
        {"&&a", 'A', "&&&a"},  // the ampersand shown is no mark
        {"About", 'Z', "About"},
        {"About", 0, "About"},
    };
    for (const auto& [caption, key, marked] : cases) {
        EXPECT_EQ(MarkAccessKey(caption, key), marked) << caption << " " << key;
    }
}

TEST(KeyboardAccessTest, ANameIsTheCaptionAsItReads) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"&Player profiles:", "Player profiles"},
        {"Save && &Run ZR9", "Save & Run ZR9"},
        {"  MPX version features  ", "MPX version features"},
        {"Available cars: 52+3", "Available cars: 52+3"},
        {"   ", ""},
        {"Trailing &", "Trailing"},
    };
    for (const auto& [caption, name] : cases) {
        EXPECT_EQ(AccessibleName(caption), name) << caption;
    }
    EXPECT_EQ(EscapeAmpersands("R&D & more"), "R&&D && more");
}

TEST(KeyboardAccessTest, PagesAndShortcuts) {
    EXPECT_EQ(PageAfter(TPage::Sceneries, 1), TPage::Missions);
    EXPECT_EQ(PageAfter(TPage::Missions, 1), TPage::Cars);
    EXPECT_EQ(PageAfter(TPage::Cars, -1), TPage::Missions);
    EXPECT_EQ(ShortcutText({true, 'S', 0}), "Ctrl+S");
    EXPECT_EQ(ShortcutText({false, 0, 1}), "F1");
    EXPECT_EQ(ShortcutText({}), "");
}

}  // namespace zr9::test
