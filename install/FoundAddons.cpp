#include "install/FoundAddons.h"

#include "common/ControlCharacters.h"
#include "common/GameFiles.h"
#include "install/AddonInstall.h"
#include "install/FolderMoves.h"
#include "platform/BackupStamp.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/FileWritePrimitives.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

bool IsMissionFileName(std::string_view name) {
    return name.size() > 4 && CaseBlindKey(name.substr(name.size() - 4)) == ".MIS";
}

std::string Utf8Name(const TFoundAddon& addon) {
    return Cp1252ToUtf8(addon.Name);
}

}  // namespace

std::vector<TFoundAddon> FindAddons(const std::string& gameFolder) {
    std::vector<TFoundAddon> found;
    const struct {
        TAddonKind Kind;
        const char* Folder;
        const char* KeyFile;
    } kinds[] = {{TAddonKind::Scenery, kSceneriesFolder, kSceneryFile},
                 {TAddonKind::Car, kCarsFolder, kCarFile},
                 {TAddonKind::Mission, kMissionFolder, nullptr}};
    for (const auto& kind : kinds) {
        const fs::path folder = ResolveGamePath(gameFolder, kind.Folder);
        if (!FolderExists(folder)) {
            continue;
        }
        for (const TFolderEntry& entry : ListFolder(folder)) {
            const bool is = kind.KeyFile ? entry.IsFolder &&
                                               FileExists(ResolveGamePath(entry.Path, kind.KeyFile))
                                         : !entry.IsFolder && IsMissionFileName(entry.Name);
            if (is && entry.Usable) {
                found.push_back(
                    {kind.Kind, entry.Name, std::string(kind.Folder) + "\\" + entry.Name});
            }
        }
    }
    return found;
}

TFoundAddon FindAddonByName(const std::string& gameFolder, std::string_view name) {
    const auto cp1252 = Utf8ToCp1252(name);
    std::vector<TFoundAddon> matches;
    if (cp1252) {
        const std::string key = CaseBlindKey(*cp1252);
        for (const TFoundAddon& addon : FindAddons(gameFolder)) {
            const std::string addonKey = CaseBlindKey(addon.Name);
            if (addonKey == key || (addon.Kind == TAddonKind::Mission &&
                                    addonKey.substr(0, addonKey.size() - 4) == key)) {
                matches.push_back(addon);
            }
        }
    }
    const std::string shown = "\"" + EscapeControlCharacters(name) + "\"";
    if (matches.empty()) {
        throw Error("No add-on of that name")
            .WithDetail(shown +
                        " is no scenery folder, car folder or mission file of the game "
                        "folder");
    }
    if (matches.size() > 1) {
        std::string all;
        for (const TFoundAddon& addon : matches) {
            all += (all.empty() ? "" : ", ") + Cp1252ToUtf8(addon.Target);
        }
        throw Error("Several add-ons of that name").WithDetail(shown + " names " + all);
    }
    return matches.front();
}

std::optional<TFoundAddon> AddonOfFile(const std::string& gameFolder, std::string_view utf8File) {
    const fs::path relative =
        PathFromUtf8(utf8File).lexically_relative(PathFromUtf8(gameFolder).parent_path());
    std::vector<std::string> parts;
    for (const fs::path& part : relative) {
        const auto name = Utf8ToCp1252(PathToUtf8(part));
        if (!name) {
            return std::nullopt;
        }
        parts.push_back(*name);
    }
    if (parts.size() < 3 || parts[0] == ".." || CaseBlindKey(parts[0]) != "ADDONS") {
        return std::nullopt;
    }
    const std::string folder = CaseBlindKey(parts[1]);
    if (folder == "SCENERIES" && parts.size() >= 4) {
        return TFoundAddon{TAddonKind::Scenery, parts[2],
                           std::string(kSceneriesFolder) + "\\" + parts[2]};
    }
    if (folder == "AUTOS" && parts.size() >= 4) {
        return TFoundAddon{TAddonKind::Car, parts[2], std::string(kCarsFolder) + "\\" + parts[2]};
    }
    if (folder == "MISSIONS" && parts.size() == 3 && IsMissionFileName(parts[2])) {
        return TFoundAddon{TAddonKind::Mission, parts[2],
                           std::string(kMissionFolder) + "\\" + parts[2]};
    }
    return std::nullopt;
}

std::string UninstallCommand(const TFoundAddon& addon) {
    return "zr9man-cli uninstall \"" + EscapeControlCharacters(Utf8Name(addon)) + "\"";
}

std::string MoveAddonToRemoved(const std::string& gameFolder, const TFoundAddon& addon,
                               const TLocalDateTime& when) {
    const std::string backup =
        std::string(kRemovedFolder) + "\\" + BackupStamp(when) + "\\" + addon.Target;
    const fs::path from = ResolveGamePath(gameFolder, addon.Target);
    const fs::path to = ResolveGamePath(gameFolder, backup);
    MakeFolders(to.parent_path());
    MoveWithoutReplacing(from, to);
    primitive::SyncFolder(from.parent_path());
    primitive::SyncFolder(to.parent_path());
    return backup;
}

}  // namespace zr9
