#include "cli/BackupsCommand.h"

#include <iostream>
#include <memory>

#include "app/BackupList.h"
#include "cli/CliStartup.h"
#include "cli/JsonText.h"
#include "common/ControlCharacters.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"

namespace zr9::cli {

namespace {

const char* KindName(TBackupKind kind) {
    switch (kind) {
        case TBackupKind::Database:
            return "database";
        case TBackupKind::Script:
            return "script";
        default:
            return "career";
    }
}

void PrintText(const std::vector<TBackupEntry>& backups, std::ostream& out) {
    if (backups.empty()) {
        out << "No backups.\n";
    }
    for (const TBackupEntry& entry : backups) {
        out << EscapeControlCharacters(
                   GameNameAsPath(Cp1252ToUtf8(entry.GameName)) + ": " +
                   Cp1252ToUtf8(BackupContents(entry)) + ", " + std::to_string(entry.Size) +
                   " bytes, " + DateTimeText(entry.Modified) + ", " +
                   (entry.NotWhole ? "not whole: " + *entry.NotWhole : std::string("reads whole")))
            << "\n";
    }
}

Json BackupsJson(const std::vector<TBackupEntry>& backups) {
    Json list = Json::array();
    for (const TBackupEntry& entry : backups) {
        list.push_back({{"file", JsonText(entry.GameName)},
                        {"kind", KindName(entry.Kind)},
                        {"profile", entry.Kind == TBackupKind::Career ? JsonText(entry.Profile)
                                                                      : Json(nullptr)},
                        {"oneTime", !entry.Stamp},
                        {"size", entry.Size},
                        {"time", DateTimeText(entry.Modified)},
                        {"whole", !entry.NotWhole},
                        {"problem", entry.NotWhole ? Json(*entry.NotWhole) : Json(nullptr)}});
    }
    return {{"backups", list}};
}

}  // namespace

BackupsCommand::BackupsCommand(CLI::App& app)
    : command_(app.add_subcommand(
          "backups", "List every backup of the database, the menu script and the careers")) {
    command_->add_flag("--json", json_, "Print one JSON object");
}

int BackupsCommand::Run(const std::filesystem::path& folder) const {
    TState state;
    PlainView view;
    if (!StartUp(state, view, folder, TStartupWrites::None)) {
        return 1;
    }
    const std::vector<TBackupEntry> backups = ListBackups(state);
    if (json_) {
        std::cout << BackupsJson(backups).dump(2) << "\n";
    } else {
        PrintText(backups, std::cout);
    }
    return 0;
}

TVerb AddBackupsVerb(CLI::App& app, const TCommonOptions& common) {
    auto verb = std::make_shared<const BackupsCommand>(app);
    return {verb->Command(), "zr9man-cli backups --json",
            [verb, &common] { return verb->Run(common.StartFolder()); }};
}

}  // namespace zr9::cli
