#include "profiles/ScriptPatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "profiles/ScriptBlocks.h"
#include "tests/profiles/ScriptFixture.h"
#include "tests/support/ErrorOf.h"
#include "tools/gamegen/RuntimeScript.h"
#include "tools/testkit/TempFolder.h"

namespace zr9 {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

class ScriptPatcherTest : public ::testing::Test {
  protected:
    ScriptPatcherTest() {
        state.GameFolder = MakeGameFolder(PathToUtf8(game.Path()));
        WriteBytes(script, gamegen::MakeRuntimeScript());
        test::AddSceneries(
            state,
            {{1, "Coast", true, {0, 1}}, {2, "Dunes", false, {0}}, {3, "Alps", true, {0, 1, 0}}});
        test::SetScriptOptions(state, {true, true, true});
    }

    // The save's steps on the script.
    TScriptChanges Save() {
        TPatchedScript patched = PatchScript(state, ReadScript(state), BuildScriptPatch(state));
        ReplaceFile(ResolveGamePath(state.GameFolder, kScriptFile), patched.Bytes);
        return std::move(patched.Changes);
    }

    std::vector<std::string> FrontEndFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(script.parent_path())) {
            names.push_back(PathToUtf8(entry.path().filename()));
        }
        return names;
    }

    test::TempFolder game;
    // The game's file system ignores letter case; this one does not.
    fs::path script = game / "frontend" / "RUNTIME.fxp";
    TState state;
};

TEST_F(ScriptPatcherTest, EachBlockLandsAtItsPlaceInTheGamesScript) {
    Save();
    const std::vector<std::string> lines =
        test::LinesOf(SplitScriptLines(ReadBytes(script), "patched"));
    const TScriptPatch patch = BuildScriptPatch(state);
    ASSERT_EQ(patch.ScriptBlockCount, 10);
    for (std::int32_t b = 1; b <= patch.ScriptBlockCount; ++b) {
        const TScriptBlock& block = patch.ScriptBlocks[b];
        const auto anchor = std::find(lines.begin(), lines.end(), block.Anchor);
        ASSERT_NE(anchor, lines.end()) << block.Anchor;
        // No other block stands between an anchor of this script and its insertion point.
        const auto at = anchor + block.Offset;
        ASSERT_LT(at + block.LineCount + 1, lines.end()) << block.Anchor;
        EXPECT_EQ(*at, "//~" + block.Name) << block.Anchor;
        EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + block.LineCount), test::LinesOf(block))
            << block.Anchor;
        EXPECT_EQ(*(at + 1 + block.LineCount), "//~" + block.Name) << block.Anchor;
    }
}

TEST_F(ScriptPatcherTest, SavingAgainChangesNothingAndAllOptionsOffGiveTheScriptBack) {
    const std::string original = ReadBytes(script);
    const TScriptChanges first = Save();
    EXPECT_TRUE(first.Removed.empty());
    EXPECT_EQ(first.Inserted.size(), 10u);
    const std::string once = ReadBytes(script);
    EXPECT_NE(once, original);

    const TScriptChanges second = Save();
    EXPECT_EQ(ReadBytes(script), once);
    EXPECT_EQ(second.Removed, first.Inserted);
    EXPECT_EQ(second.Inserted, first.Inserted);

    test::SetScriptOptions(state, {false, false, false});
    const TScriptChanges off = Save();
    EXPECT_EQ(ReadBytes(script), original);
    EXPECT_EQ(off.Removed, first.Inserted);
    EXPECT_TRUE(off.Inserted.empty());
    // The file the game reads was rewritten, not joined by a second spelling of its name.
    EXPECT_EQ(FrontEndFiles(), std::vector<std::string>{"RUNTIME.fxp"});
}

TEST_F(ScriptPatcherTest, NothingIsWrittenWhenTheScriptOrTheSelectionDoesNotFit) {
    const std::string unclosed = gamegen::MakeRuntimeScript() + "//~AddonTrackMaps\r\n  }\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        bool hugeSelection;
        const char* text;
        bool namesTheScript;
    };
    const std::vector<Case> cases = {
        {"a block without its closing marker", unclosed, false, "Read beyond end of file", true},
        {"more than 32000 lines", std::string(32001, '\n'), false, "Range check error", true},
        {"no room for the blocks", std::string(31997, '\n') + "    :_iu\r\nx\r\n", false,
         "Range check error", true},
        {"the maps of more than 2048 tracks", gamegen::MakeRuntimeScript(), true,
         "Range check error", false},
    };
    for (const Case& c : cases) {
        WriteBytes(script, c.bytes);
        if (c.hugeSelection) {
            for (std::int32_t i = 4; i <= 36; ++i) {
                test::AddSceneries(state, {{i, "S", true, std::vector<std::uint8_t>(64, 0)}});
            }
        }
        const Error error = test::ErrorOf([&] { Save(); });
        EXPECT_EQ(error.Text(), c.text) << c.what;
        EXPECT_EQ(error.File(), c.namesTheScript ? PathToUtf8(script) : "") << c.what;
        EXPECT_EQ(ReadBytes(script), c.bytes) << c.what;
        EXPECT_EQ(FrontEndFiles(), std::vector<std::string>{"RUNTIME.fxp"}) << c.what;
    }
}

}  // namespace
}  // namespace zr9
