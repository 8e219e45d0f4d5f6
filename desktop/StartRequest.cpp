#include "desktop/StartRequest.h"

#include <cstdio>

#include "common/Version.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

constexpr char kHelpText[] =
    "ZR9 Manager: makes the add-ons of Zyrax 9 playable. Start it in the game folder, or\n"
    "tell it where that is.\n"
    "\n"
    "  -C GAMEFOLDER    start in GAMEFOLDER instead of the current folder\n"
    "  --choose-folder  ask for the game folder first\n"
    "  --version        print the version and end\n"
    "  --help           print this help and end\n"
    "\n"
    "Exit status: 0 when the window was closed, 1 when the start-up failed, 2 for a usage\n"
    "error.\n";

TStartRequest Refused(std::string problem) {
    TStartRequest request;
    request.Kind = TStartKind::UsageError;
    request.Problem = std::move(problem);
    return request;
}

}  // namespace

TStartRequest ReadStartRequest(const std::vector<std::string>& arguments) {
    TStartRequest request;
    bool help = false;
    bool version = false;
    bool folderGiven = false;
    for (std::size_t n = 1; n < arguments.size(); ++n) {
        const std::string& argument = arguments[n];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--choose-folder") {
            request.ChooseFolder = true;
        } else if (argument == "-C") {
            if (++n == arguments.size()) {
                return Refused("-C needs a game folder");
            }
            request.Folder = PathFromUtf8(arguments[n]);
            folderGiven = true;
        } else if (argument.size() > 2 && argument.starts_with("-C")) {
            request.Folder = PathFromUtf8(argument.substr(2));
            folderGiven = true;
        } else if (argument.starts_with("-")) {
            return Refused("unknown option '" + argument + "'");
        } else {
            return Refused("unexpected argument '" + argument + "'");
        }
    }
    if (folderGiven && request.ChooseFolder) {
        return Refused("-C and --choose-folder exclude each other");
    }
    if (help) {
        request.Kind = TStartKind::ShowHelp;
    } else if (version) {
        request.Kind = TStartKind::ShowVersion;
    }
    return request;
}

std::optional<TStartAnswer> AnswerWithoutWindows(const TStartRequest& request) {
    switch (request.Kind) {
        case TStartKind::Run:
            return std::nullopt;
        case TStartKind::ShowHelp: {
            const std::string help = std::string(kUsageLine) + "\n" + kHelpText;
            return TStartAnswer{help, true, help, 0};
        }
        case TStartKind::ShowVersion: {
            const std::string version = std::string("zr9man ") + std::string(kVersion);
            return TStartAnswer{version + "\n", true, version, 0};
        }
        case TStartKind::UsageError:
            break;
    }
    return TStartAnswer{"zr9man: " + request.Problem + "\n" + kUsageLine + "\n", false, kUsageLine,
                        2};
}

int PrintStartAnswer(const TStartAnswer& answer) {
    std::FILE* stream = answer.ToStandardOutput ? stdout : stderr;
    std::fwrite(answer.Text.data(), 1, answer.Text.size(), stream);
    std::fflush(stream);
    return answer.ExitStatus;
}

}  // namespace zr9
