#include "cli/SaveCommand.h"

#include <iostream>
#include <memory>
#include <optional>

#include "app/SaveAllChanges.h"
#include "app/SavePreview.h"
#include "cli/CliStartup.h"
#include "common/ControlCharacters.h"
#include "common/Error.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"
#include "profiles/CareerFile.h"

namespace zr9::cli {

namespace {

void PrintBlocks(const char* verb, const std::vector<TScriptBlockChange>& blocks,
                 std::ostream& out) {
    for (const TScriptBlockChange& block : blocks) {
        out << "  " << verb << " block " << EscapeControlCharacters(Cp1252ToUtf8(block.Name))
            << " (" << block.LineCount << " lines)\n";
    }
}

void PrintPreview(const TSavePreview& preview, std::ostream& out) {
    out << "Dry run: nothing is written.\n\n"
        << GameNameAsPath("FrontEnd\\ZR9.ds") << " would be written:\n";
    for (const TTableChange& table : preview.Tables) {
        out << "  table " << table.Table << " (" << table.Name << "): " << table.RowsBefore
            << " rows now, " << table.RowsAfter << " after; " << table.Added << " added, "
            << table.Dropped << " dropped\n";
    }
    if (preview.Script) {
        out << "\n" << GameNameAsPath("FrontEnd\\Runtime.fxp") << " would be patched:\n";
        PrintBlocks("removes", preview.Script->Removed, out);
        PrintBlocks("inserts", preview.Script->Inserted, out);
    } else {
        out << "\nNo " << GameNameAsPath("FrontEnd\\Runtime.fxp") << ": no menu script to patch.\n";
    }
    if (!preview.CareersFolder) {
        out << "\nNo ZR9-Saves folder: no career to update.\n";
    } else {
        out << "\nCareers of the selected profiles: " << preview.Careers.size() << "\n";
        for (const TCareerPreview& career : preview.Careers) {
            const std::string outcome =
                career.SkippedBecause ? " would be skipped: " + *career.SkippedBecause
                                      : " would be replaced (the old one kept as a time-stamped "
                                        "backup)";
            out << "  "
                << EscapeControlCharacters(
                       GameNameAsPath(Cp1252ToUtf8(CareerGameName(career.Profile))) + outcome)
                << "\n";
        }
    }
    out << "\nZR9Man.ini would be written.\n";
}

}  // namespace

int RunSave(const std::filesystem::path& folder, const TSaveRequest& request) {
    TState state;
    PlainView view;
    std::optional<GameFolderLock> lock;
    // A dry run only reads: no lock, no backups, no cleanup.
    const bool started = request.DryRun ? StartUp(state, view, folder, TStartupWrites::None)
                                        : StartUpToWrite(state, view, folder, lock);
    if (!started) {
        return 1;
    }
    state.Options.BuyAllCarsTracks = !request.NoBuyAll;
    const SystemClock clock;
    if (request.DryRun) {
        try {
            const TSavePreview preview = PreviewSave(state, clock);
            if (preview.ClockWarning) {
                view.ShowMessage(*preview.ClockWarning, "Warning");
            }
            PrintPreview(preview, std::cout);
            return 0;
        } catch (const Error& error) {
            view.ShowError(error);
            return 1;
        }
    }
    TSaveReport report;
    std::optional<Error> failure;
    try {
        SaveAllChanges(state, view, clock, report);
    } catch (...) {
        failure = CurrentError();
    }
    // What stands written stays, also when an error stopped the save: each file is named.
    for (const std::string& file : report.Written) {
        std::cout << "Wrote " << GameNameAsPath(Cp1252ToUtf8(file)) << "\n";
    }
    if (failure) {
        view.ShowError(*failure);
        return 1;
    }
    return 0;
}

TVerb AddSaveVerb(CLI::App& app, const TCommonOptions& common) {
    auto request = std::make_shared<TSaveRequest>();
    CLI::App* command = app.add_subcommand(
        "save",
        "Save all changes: the selected add-ons into the database, the menu script, the "
        "careers of the selected profiles and the settings");
    command->add_flag("--no-buy-all", request->NoBuyAll,
                      "Do not mark every car and track as bought in the careers");
    command->add_flag("--dry-run", request->DryRun,
                      "Show what the save would change, and write nothing");
    return {command, "zr9man-cli save --dry-run",
            [&common, request] { return RunSave(common.StartFolder(), *request); }};
}

}  // namespace zr9::cli
