#include "cli/Usage.h"

#include <iostream>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "cli/ErrorReport.h"

namespace zr9::cli {

namespace {

constexpr char kProgram[] = "zr9man-cli";

const char kExitStatuses[] =
    "Exit status:\n"
    "  0  done\n"
    "  1  the command failed: no game folder, a damaged file, another ZR9 Manager writing,\n"
    "     a file that could not be written; what failed is on standard error\n"
    "  2  the command line is wrong";

std::string UsageLine(const CLI::App& command, const CLI::Formatter& formatter) {
    const std::string program = std::string(kProgram) + " [-C DIR]";
    if (command.get_parent() != nullptr) {
        return formatter.CLI::Formatter::make_usage(&command, program + " " + command.get_name());
    }
    std::string verbs;
    for (const CLI::App* verb : command.get_subcommands({})) {
        verbs += (verbs.empty() ? "" : "|") + verb->get_name();
    }
    return "Usage: " + program + " {" + verbs + "} [OPTIONS]\n";
}

// CLI11's help, with the usage lines of this tool.
class UsageFormatter final : public CLI::Formatter {
  public:
    std::string make_usage(const CLI::App* app, std::string /*name*/) const override {
        return UsageLine(*app, *this);
    }
};

// What the command line lacks or holds too much, said in the words of the tool.
std::string WhatIsWrong(const CLI::App& app, const CLI::ParseError& error) {
    if (app.get_subcommands().empty()) {
        const std::vector<std::string> left = app.remaining();
        if (!left.empty() && !left.front().starts_with('-')) {
            return "unknown verb \"" + left.front() + "\"";
        }
    }
    return error.what();
}

int ReportWrongCommandLine(const CLI::App& app, const std::string& what) {
    const std::vector<CLI::App*> verbs = app.get_subcommands();
    const CLI::App& command = verbs.empty() ? app : *verbs.front();
    PrintError(what);
    std::cerr << UsageLine(command, UsageFormatter()) << "See \"" << kProgram << " "
              << (verbs.empty() ? "" : command.get_name() + " ") << "--help\".\n";
    return 2;
}

}  // namespace

void DescribeProgram(CLI::App& app, const std::vector<TVerb>& verbs) {
    app.name(kProgram);
    const auto formatter = std::make_shared<UsageFormatter>();
    app.formatter(formatter);
    app.set_version_flag("--version", std::string(kProgram) + " " + std::string(kVersion),
                         "Print the version and exit");
    std::string examples = "Examples:\n";
    for (const TVerb& verb : verbs) {
        verb.Command->formatter(formatter);
        verb.Command->group("Verbs");
        verb.Command->footer("Example:\n  " + verb.Example);
        examples += "  " + verb.Example + "\n";
    }
    app.footer(examples + "\n" + kExitStatuses);
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return app.exit(error);  // --help, --version
        }
        return ReportWrongCommandLine(app, WhatIsWrong(app, error));
    }
    if (app.get_subcommands().empty()) {
        return ReportWrongCommandLine(app, "no verb given");
    }
    return std::nullopt;
}

}  // namespace zr9::cli
