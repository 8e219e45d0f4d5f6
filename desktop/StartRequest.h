#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zr9 {

// What `zr9man` is asked to do by its command line, read once for every toolkit.
enum class TStartKind {
    Run,          // the start-up, then the windows
    ShowHelp,     // --help: the help text on standard output, exit 0
    ShowVersion,  // --version: the version on standard output, exit 0
    UsageError,   // an argument it does not know: the usage text, exit 2
};

struct TStartRequest {
    TStartKind Kind = TStartKind::Run;
    // --choose-folder: ask for the game folder first.
    bool ChooseFolder = false;
    // As `-C DIR` or `-CDIR` gives it. An empty path is the current folder: the start-up
    // enters the folder as given and reports one it cannot enter.
    std::filesystem::path Folder;
    // What was wrong, for a usage error: "unknown option '--choose'".
    std::string Problem;
};

// `arguments` are UTF-8 and begin with the program's name.
TStartRequest ReadStartRequest(const std::vector<std::string>& arguments);

// The one line that a usage error shows.
inline constexpr char kUsageLine[] = "Usage: zr9man [-C GAMEFOLDER | --choose-folder]";

// What a request other than Run answers without any window: the text (UTF-8, each line ended
// by "\n"), whether it belongs on standard output or standard error, what a message box shows
// instead when there is no console (Windows), and the exit status. Nothing for a request to
// run.
struct TStartAnswer {
    std::string Text;
    bool ToStandardOutput = true;
    std::string BoxText;
    int ExitStatus = 0;
};
std::optional<TStartAnswer> AnswerWithoutWindows(const TStartRequest& request);

// Writes the answer to standard output or standard error; gives its exit status.
int PrintStartAnswer(const TStartAnswer& answer);

}  // namespace zr9
