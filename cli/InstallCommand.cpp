#include "cli/InstallCommand.h"

#include <iostream>
#include <memory>

#include "app/Startup.h"
#include "cli/ErrorReport.h"
#include "cli/JsonText.h"
#include "common/Error.h"
#include "install/AddonInstall.h"
#include "install/InstallReport.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9::cli {

namespace {

const char* StateText(TItemState state) {
    switch (state) {
        case TItemState::New:
            return "new";
        case TItemState::AlreadyInstalled:
            return "already installed";
        case TItemState::Replaces:
            return "replaces";
    }
    return "";
}

void PrintPlan(const TInstallOutcome& outcome, bool dryRun, std::ostream& out) {
    for (const std::string& line : InstallReportLines(outcome, dryRun)) {
        out << line << "\n";
    }
}

Json NotesJson(const TInstallPlan& plan, const std::vector<TInstallNote>& notes) {
    Json list = Json::array();
    for (const TInstallNote& note : notes) {
        list.push_back(
            {{"source", plan.Sources.at(note.Source)}, {"entry", note.Entry}, {"why", note.Why}});
    }
    return list;
}

void PrintJson(const TInstallOutcome& outcome, bool dryRun, std::ostream& out) {
    const TInstallPlan& plan = outcome.Plan;
    Json items = Json::array();
    for (const TInstallItem& item : plan.Items) {
        Json files = Json::array();
        for (const TInstallFile& file : item.Files) {
            files.push_back(JsonText(file.Target));
        }
        items.push_back({{"kind", AddonKindName(item.Kind)},
                         {"name", JsonText(item.Name)},
                         {"target", JsonText(item.Target)},
                         {"state", StateText(item.State)},
                         {"files", files}});
    }
    const Json json = {{"dryRun", dryRun},
                       {"installed", outcome.Installed},
                       {"recovered", outcome.Recovered ? Json(*outcome.Recovered) : Json()},
                       {"sources", plan.Sources},
                       {"items", items},
                       {"passedOver", NotesJson(plan, plan.PassedOver)},
                       {"refused", NotesJson(plan, plan.Refused)}};
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
}

}  // namespace

int RunInstall(const std::filesystem::path& folder, const TInstallRequest& request) {
    try {
        const std::string gameFolder = MakeGameFolder(PathToUtf8(FindGameFolder(folder)));
        const TInstallOutcome outcome =
            InstallAddons(gameFolder, request.Sources,
                          {.DryRun = request.DryRun, .Replace = request.Replace}, SystemClock());
        if (request.Json) {
            PrintJson(outcome, request.DryRun, std::cout);
        } else {
            PrintPlan(outcome, request.DryRun, std::cout);
        }
        return outcome.Plan.Refused.empty() ? 0 : 1;
    } catch (const Error& error) {
        PrintError(error.what());
        return 1;
    }
}

TVerb AddInstallVerb(CLI::App& app, const TCommonOptions& common) {
    auto request = std::make_shared<TInstallRequest>();
    CLI::App* command = app.add_subcommand(
        "install", "Install add-ons from zip archives and folders; never overwrites");
    command->add_option("SOURCE", request->Sources, "A .zip file or a folder")->required();
    command->add_flag("--dry-run", request->DryRun,
                      "Show what would be installed where, and write nothing");
    command->add_flag("--json", request->Json, "Print one JSON object");
    command->add_flag("--replace", request->Replace,
                      "Replace an installed add-on, keeping the old one under "
                      "ZR9Man-Backups\\Replaced");
    return {command, "zr9man-cli install ~/Downloads/Alps.zip --dry-run",
            [request, &common] { return RunInstall(common.StartFolder(), *request); }};
}

}  // namespace zr9::cli
