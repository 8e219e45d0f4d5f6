// zr9man's command line, read once for both toolkits, and what it answers without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/StartRequest.h"

namespace zr9::test {

namespace {

struct TArgumentsCase {
    std::vector<std::string> Arguments;  // after the program's name
    TStartKind Kind;
    bool ChooseFolder;
    std::string Folder;
    std::string Problem;
};

TStartRequest Read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "zr9man");
    return ReadStartRequest(arguments);
}

TEST(StartRequest, ReadsEveryFormTheToolkitsTook) {
    const std::vector<TArgumentsCase> cases{
        {{}, TStartKind::Run, false, "", ""},
        {{"-C", "/games/Zyrax 9"}, TStartKind::Run, false, "/games/Zyrax 9", ""},
        {{"-C/games/ZR9"}, TStartKind::Run, false, "/games/ZR9", ""},
        {{"--choose-folder"}, TStartKind::Run, true, "", ""},
        {{"--help"}, TStartKind::ShowHelp, false, "", ""},
        {{"-h"}, TStartKind::ShowHelp, false, "", ""},
        {{"--version"}, TStartKind::ShowVersion, false, "", ""},
        // Help wins wherever it stands; a folder beside it is read but not entered.
        {{"-C", "x", "--help"}, TStartKind::ShowHelp, false, "x", ""},
        {{"--version", "--help"}, TStartKind::ShowHelp, false, "", ""},
        {{"--choose"}, TStartKind::UsageError, false, "", "unknown option '--choose'"},
        {{"-platform", "offscreen"},
         TStartKind::UsageError,
         false,
         "",
         "unknown option '-platform'"},
        {{"Zyrax 9"}, TStartKind::UsageError, false, "", "unexpected argument 'Zyrax 9'"},
        {{"-C"}, TStartKind::UsageError, false, "", "-C needs a game folder"},
        {{"-C", "x", "--choose-folder"},
         TStartKind::UsageError,
         false,
         "",
         "-C and --choose-folder exclude each other"},
        // A usage error stops the reading, even before a request for help.
        {{"--frobnicate", "--help"},
         TStartKind::UsageError,
         false,
         "",
         "unknown option '--frobnicate'"},
    };
    for (const TArgumentsCase& c : cases) {
        const TStartRequest request = Read(c.Arguments);
        const std::string line = ::testing::PrintToString(c.Arguments);
        EXPECT_EQ(request.Kind, c.Kind) << line;
        EXPECT_EQ(request.Problem, c.Problem) << line;
        if (c.Kind != TStartKind::UsageError) {
            EXPECT_EQ(request.ChooseFolder, c.ChooseFolder) << line;
            EXPECT_EQ(request.Folder, std::filesystem::path(c.Folder)) << line;
        }
    }
}

TEST(StartRequest, HelpVersionAndUsageErrorsAreAnsweredWithoutAWindow) {
    EXPECT_FALSE(AnswerWithoutWindows(Read({"-C", "x"})));

    const auto help = AnswerWithoutWindows(Read({"--help"}));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->ToStandardOutput);
    EXPECT_EQ(help->ExitStatus, 0);
    EXPECT_TRUE(help->Text.starts_with(std::string(kUsageLine) + "\n")) << help->Text;
    for (const char* option : {"-C GAMEFOLDER", "--choose-folder", "--version", "--help"}) {
        EXPECT_NE(help->Text.find(option), std::string::npos) << option;
    }

    const auto version = AnswerWithoutWindows(Read({"--version"}));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->Text, "zr9man 0.3i\n");
    EXPECT_EQ(version->BoxText, "zr9man 0.3i");
    EXPECT_TRUE(version->ToStandardOutput);
    EXPECT_EQ(version->ExitStatus, 0);

    const auto refused = AnswerWithoutWindows(Read({"--choose"}));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Text,
              "zr9man: unknown option '--choose'\n" + std::string(kUsageLine) + "\n");
    EXPECT_EQ(refused->BoxText, kUsageLine);
    EXPECT_FALSE(refused->ToStandardOutput);
    EXPECT_EQ(refused->ExitStatus, 2);
}

}  // namespace

}  // namespace zr9::test
