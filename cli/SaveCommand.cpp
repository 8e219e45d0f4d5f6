#include "cli/SaveCommand.h"

#include <iostream>
#include <memory>
#include <optional>

#include "app/SaveAllChanges.h"
#include "app/SavePreview.h"
#include "app/SaveSummaryText.h"
#include "cli/CliStartup.h"
#include "cli/JsonText.h"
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

std::string Shown(const std::string& cp1252) {
    return EscapeControlCharacters(Cp1252ToUtf8(cp1252));
}

std::string ShownFile(const std::string& gameName) {
    return EscapeControlCharacters(GameNameAsPath(Cp1252ToUtf8(gameName)));
}

void PrintSummary(const TSaveSummary& summary, std::ostream& out) {
    const TSummaryWording wording{.Name = Shown, .File = ShownFile};
    for (const std::string& line : SummaryLines(summary, wording)) {
        out << line << "\n";
    }
}

void PrintTables(const TSavePreview& preview, std::ostream& out) {
    out << "\n" << GameNameAsPath("FrontEnd\\ZR9.ds") << " would be written:\n";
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

Json TextsJson(const std::vector<std::string>& texts) {
    Json list = Json::array();
    for (const std::string& text : texts) {
        list.push_back(JsonText(text));
    }
    return list;
}

Json AddonsJson(const std::vector<TAddonNamed>& addons) {
    Json list = Json::array();
    for (const TAddonNamed& addon : addons) {
        list.push_back({{"name", JsonText(addon.Name)},
                        {"folder", addon.Folder.empty() ? Json(nullptr) : JsonText(addon.Folder)}});
    }
    return list;
}

// The document of `save --json`; `written`: the files a save wrote, none for a dry run.
Json SummaryJson(const TSaveSummary& summary, const std::vector<std::string>* written) {
    Json options = Json::array();
    for (const TOptionSwitch& option : summary.Options) {
        options.push_back({{"option", option.Option}, {"on", option.On}});
    }
    Json careers = Json::array();
    for (const TCareerRowsSummary& career : summary.Careers) {
        careers.push_back(
            {{"profile", JsonText(career.Profile)},
             {"skipped",
              career.SkippedBecause.empty() ? Json(nullptr) : JsonText(career.SkippedBecause)},
             {"kept", TextsJson(career.Kept)},
             {"added", TextsJson(career.Added)},
             {"dropped", TextsJson(career.Dropped)}});
    }
    return {{"dryRun", written == nullptr},
            {"sceneriesIn", AddonsJson(summary.SceneriesIn)},
            {"sceneriesOut", AddonsJson(summary.SceneriesOut)},
            {"missionsIn", AddonsJson(summary.MissionsIn)},
            {"missionsOut", AddonsJson(summary.MissionsOut)},
            {"options", options},
            {"careers", careers},
            {"changing", TextsJson(summary.Changing)},
            {"backups", TextsJson(summary.Backups)},
            {"unchanged", TextsJson(summary.Unchanged)},
            {"written", written == nullptr ? Json(nullptr) : TextsJson(*written)}};
}

void PrintSaved(const TSaveReport& report, std::ostream& out) {
    for (const std::string& file : report.Written) {
        out << "Wrote " << GameNameAsPath(Cp1252ToUtf8(file)) << "\n";
    }
    for (const std::string& file : report.Unchanged) {
        out << "Unchanged " << GameNameAsPath(Cp1252ToUtf8(file)) << "\n";
    }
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
            if (request.Json) {
                std::cout << SummaryJson(preview.Summary, nullptr).dump(2) << "\n";
                return 0;
            }
            std::cout << "Dry run: nothing is written.\n\n";
            PrintSummary(preview.Summary, std::cout);
            if (request.Verbose) {
                PrintTables(preview, std::cout);
            }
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
    if (request.Json) {
        if (report.Plan) {
            std::cout << SummaryJson(*report.Plan, &report.Written).dump(2) << "\n";
        }
    } else {
        PrintSaved(report, std::cout);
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
    command
        ->add_flag("--verbose", request->Verbose,
                   "With --dry-run: also the tables, script blocks and careers written")
        ->needs("--dry-run");
    command->add_flag("--json", request->Json,
                      "Print what the save changes (or would change) as one JSON object");
    return {command, "zr9man-cli save --dry-run",
            [&common, request] { return RunSave(common.StartFolder(), *request); }};
}

}  // namespace zr9::cli
