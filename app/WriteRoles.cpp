#include "app/WriteRoles.h"

#include <system_error>

#include "common/Error.h"
#include "common/GameFiles.h"
#include "platform/Cp1252.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"
#include "profiles/CareerFile.h"
#include "state/FolderLookups.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

// A file of the game folder that no write may land on but its own.
struct TKeptFile {
    std::string What;  // for the player: "the backup FrontEnd\ZR9.bak"
    fs::path Target;
    std::string GameName;     // the write that is this file's own; empty when none is
    int SelectedProfile = 0;  // a selected profile's career: the save updates a shared one once
};

// Where a write to the name would land; a name whose link leads out of the game folder or
// through a missing folder is taken as it stands, since no write inside can land there.
fs::path TargetOf(const fs::path& gameFolder, const fs::path& named) {
    try {
        return WriteTargetInside(gameFolder, named);
    } catch (const Error&) {
        return named;
    }
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// One file to the game: the same file where both exist, the same name whatever the letter
// case where one does not exist yet.
bool SameFile(const fs::path& a, const fs::path& b) {
    if (Exists(a) && Exists(b)) {
        std::error_code error;
        return fs::equivalent(a, b, error);
    }
    return CaseBlindKey(PathToUtf8(a.lexically_normal())) ==
           CaseBlindKey(PathToUtf8(b.lexically_normal()));
}

bool IsInsideCaseBlind(const fs::path& folder, const fs::path& file) {
    const fs::path outer = folder.lexically_normal();
    const fs::path inner = file.lexically_normal();
    auto part = inner.begin();
    for (const fs::path& component : outer) {
        if (component.empty()) {
            continue;  // after a separator at the end
        }
        if (part == inner.end() ||
            CaseBlindKey(PathToUtf8(component)) != CaseBlindKey(PathToUtf8(*part))) {
            return false;
        }
        ++part;
    }
    return part != inner.end();
}

std::vector<TKeptFile> KeptFiles(const TState& state, const fs::path& gameFolder) {
    std::vector<TKeptFile> kept;
    const auto add = [&](std::string what, std::string_view gameName, std::string own,
                         int selectedProfile = 0) {
        kept.push_back({std::move(what), TargetOf(gameFolder, ResolveInGame(state, gameName)),
                        std::move(own), selectedProfile});
    };
    add("the game's database " + std::string(kDatabaseFile), kDatabaseFile, kDatabaseFile);
    add("the menu script " + std::string(kScriptFile), kScriptFile, kScriptFile);
    add("the settings file " + std::string(kSettingsFileName), kSettingsFileName,
        kSettingsFileName);
    add("the backup " + std::string(kDatabaseBackup), kDatabaseBackup, {});
    add("the backup " + std::string(kScriptBackup), kScriptBackup, {});
    // The lock is never followed through a link: its own name is the file.
    std::error_code error;
    kept.push_back({"the lock file " + std::string(kLockFileName),
                    fs::weakly_canonical(gameFolder, error) / kLockFileName,
                    {},
                    0});
    for (int n = 1; n <= state.ProfileCount; ++n) {
        const std::string career = CareerGameName(state.Profiles[n].Name);
        add("the career of profile \"" + state.Profiles[n].Name + "\" (" + career + ")", career,
            career, state.Profiles[n].Selected != 0 ? n : 0);
    }
    return kept;
}

bool IsOwn(const TWrittenFile& write, const TKeptFile& file) {
    return !file.GameName.empty() && SameNameIgnoringCase(write.GameName, file.GameName);
}

[[noreturn]] void Refuse(const fs::path& gameFolder, const TWrittenFile& write,
                         const std::string& what) {
    throw Error("Link onto another file of the game folder")
        .WithDetail("it leads to " + PathToUtf8(write.Target) + ", which is " + Cp1252ToUtf8(what) +
                    "; writing " + Cp1252ToUtf8(write.GameName) +
                    " would overwrite it, so nothing is written. Replace the link with a file "
                    "of its own")
        .InFile(PathToUtf8(ResolveGamePath(gameFolder, write.GameName)));
}

}  // namespace

void CheckWritesApart(const TState& state, const std::vector<TWrittenFile>& written) {
    const fs::path gameFolder = PathFromUtf8(state.GameFolder);
    const std::vector<TKeptFile> kept = KeptFiles(state, gameFolder);
    // The folder of every kind of add-on.
    const fs::path addOns = TargetOf(gameFolder, ResolveInGame(state, "AddOns"));
    for (auto write = written.begin(); write != written.end(); ++write) {
        for (const TKeptFile& file : kept) {
            const bool sharedCareer = write->Profile != 0 && file.SelectedProfile != 0;
            if (!IsOwn(*write, file) && !sharedCareer && SameFile(write->Target, file.Target)) {
                Refuse(gameFolder, *write, file.What);
            }
        }
        for (auto other = written.begin(); other != write; ++other) {
            if (SameFile(write->Target, other->Target)) {
                Refuse(gameFolder, *write, "where " + other->GameName + " is written too");
            }
        }
        if (CaseBlindKey(PathToUtf8(write->Target.extension())) == ".BAK") {
            Refuse(gameFolder, *write, "a backup");
        }
        if (IsInsideCaseBlind(addOns, write->Target)) {
            Refuse(gameFolder, *write, "a file of the add-ons under AddOns");
        }
    }
}

}  // namespace zr9
