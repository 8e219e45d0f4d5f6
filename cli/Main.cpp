#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "cli/DumpCommand.h"
#include "cli/ListCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"ZR9 Manager from the command line: add-ons for Zyrax 9"};
    app.require_subcommand(1);
    std::string gameFolder = ".";
    app.add_option("-C", gameFolder, "The game folder (default: the current folder)");

    std::string dumpFile;
    bool dumpJson = false;
    CLI::App* dump = app.add_subcommand("dump",
                                        "Print a file of the block format "
                                        "(database, career, car file)");
    dump->add_option("FILE", dumpFile, "The file to print")->required();
    dump->add_flag("--json", dumpJson, "Print one JSON object");

    bool listJson = false;
    CLI::App* list = app.add_subcommand(
        "list", "Start up in the game folder and print the profiles, cars, sceneries and missions");
    list->add_flag("--json", listJson, "Print one JSON object");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }
    if (dump->parsed()) {
        return zr9::cli::RunDump(dumpFile, dumpJson);
    }
    if (list->parsed()) {
        return zr9::cli::RunList(gameFolder, listJson);
    }
    return 2;
}
