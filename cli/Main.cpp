#include <CLI/CLI.hpp>
#include <string>

#include "cli/DumpCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"ZR9 Manager from the command line: add-ons for Zyrax 9"};
    app.require_subcommand(1);

    std::string dumpFile;
    bool dumpJson = false;
    CLI::App* dump = app.add_subcommand("dump", "Print a file of the block format "
                                                "(database, career, car file)");
    dump->add_option("FILE", dumpFile, "The file to print")->required();
    dump->add_flag("--json", dumpJson, "Print one JSON object");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }
    if (dump->parsed()) {
        return zr9::cli::RunDump(dumpFile, dumpJson);
    }
    return 2;
}
