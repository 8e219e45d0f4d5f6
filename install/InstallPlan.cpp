#include "install/InstallPlan.h"

#include <fstream>
#include <map>

#include "addons/CarFile.h"
#include "addons/MissionFile.h"
#include "addons/SceneryFile.h"
#include "common/GameFiles.h"
#include "install/AddonDetection.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/GamePath.h"
#include "platform/PathText.h"
#include "platform/WriteTarget.h"

namespace zr9 {

namespace fs = std::filesystem;

namespace {

class Planner {
  public:
    Planner(const std::string& gameFolder, TInstallSources& sources, bool replace,
            TInstallPlan& plan)
        : gameFolder_(gameFolder), sources_(sources), replace_(replace), plan_(plan) {}

    void Run() {
        for (std::size_t s = 0; s < sources_.size(); ++s) {
            if (sources_[s]) {
                DetectAddons(*sources_[s], s, plan_);
            }
        }
        if (!plan_.Refused.empty()) {
            return;
        }
        CheckEachTargetOnce();
        for (TInstallItem& item : plan_.Items) {
            CheckWithReader(item);
            CheckTarget(item);
        }
        CheckCatalogueLimits();
    }

  private:
    void Refuse(const TInstallItem& item, std::string entry, std::string why) {
        plan_.Refused.push_back({item.Source, std::move(entry), std::move(why)});
    }
    const std::string& EntryName(const TInstallItem& item, std::size_t entry) const {
        return sources_[item.Source]->Entries()[entry].Name;
    }

    void CheckEachTargetOnce() {
        std::map<std::string, const TInstallItem*> targets;
        for (const TInstallItem& item : plan_.Items) {
            const auto [it, added] = targets.try_emplace(CaseBlindKey(item.Target), &item);
            if (!added) {
                Refuse(item, EntryName(item, item.KeyEntry),
                       "goes to " + Cp1252ToUtf8(item.Target) + ", as \"" +
                           EntryName(*it->second, it->second->KeyEntry) + "\" of " +
                           plan_.Sources[it->second->Source] + " does");
            }
        }
    }

    // An add-on the start-up would stop on is refused with its reader's message.
    void CheckWithReader(const TInstallItem& item) {
        const std::string& entry = EntryName(item, item.KeyEntry);
        try {
            std::string bytes = sources_[item.Source]->ReadWhole(item.KeyEntry);
            if (item.Kind == TAddonKind::Scenery) {
                TScenery scenery;
                ReadSceneryBytes(bytes, entry, scenery);
            } else if (item.Kind == TAddonKind::Car) {
                if (bytes.size() > kCarFileReadLimit) {
                    bytes.resize(kCarFileReadLimit);
                }
                const TCarFileWalk walk = WalkCarFile(bytes, entry);
                if (walk.Damage) {
                    Refuse(item, entry,
                           "is a malformed car file (" + walk.Damage->Detail + ", byte " +
                               std::to_string(walk.Damage->Offset) +
                               "), on which the start-up would stop");
                }
            } else if (item.Kind == TAddonKind::Mission) {
                TMission mission;
                ReadMissionBytes(bytes, entry, mission);
            }
        } catch (const Error& error) {
            Refuse(item, entry, std::string("is refused by its reader: ") + error.what());
        }
    }

    // Never overwrite: a target that stands already is installed when its bytes are the same,
    // replaced with --replace, refused otherwise.
    void CheckTarget(TInstallItem& item) {
        const fs::path target = ResolveGamePath(gameFolder_, item.Target, listings_);
        try {
            const fs::path game = PathFromUtf8(gameFolder_);
            fs::path folder = target.parent_path();
            while (!FolderExists(folder) && folder.has_relative_path()) {
                folder = folder.parent_path();
            }
            // The game folder itself is where the writes go, wherever it stands.
            if (folder != game.parent_path()) {
                WriteTargetInside(game, folder);
            }
        } catch (const Error& error) {
            return Refuse(item, EntryName(item, item.KeyEntry),
                          "cannot go to " + Cp1252ToUtf8(item.Target) + ": " + error.what());
        }
        if (!PathExists(target)) {
            return;
        }
        if (IsLink(target)) {
            return Refuse(item, EntryName(item, item.KeyEntry),
                          "cannot go to " + Cp1252ToUtf8(item.Target) +
                              ", which is a link there; it is left as it is");
        }
        bool same = true;
        for (const TInstallFile& file : item.Files) {
            same = same && SameBytes(item, file);
        }
        if (same) {
            item.State = TItemState::AlreadyInstalled;
        } else if (replace_) {
            item.State = TItemState::Replaces;
        } else {
            Refuse(item, EntryName(item, item.KeyEntry),
                   "would overwrite " + Cp1252ToUtf8(item.Target) +
                       ", which holds other bytes; with --replace the old one is kept under "
                       "ZR9Man-Backups\\Replaced first");
        }
    }

    bool SameBytes(const TInstallItem& item, const TInstallFile& file) {
        const fs::path path = ResolveGamePath(gameFolder_, file.Target, listings_);
        const TSourceEntry& entry = sources_[item.Source]->Entries()[file.Entry];
        std::error_code error;
        if (!FileExists(path) || IsLink(path) || fs::file_size(path, error) != entry.Size) {
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        std::string piece;
        bool same = true;
        sources_[item.Source]->Extract(file.Entry, [&](std::string_view bytes) {
            piece.resize(bytes.size());
            in.read(piece.data(), static_cast<std::streamsize>(bytes.size()));
            same = same && in && piece == bytes;
        });
        return same;
    }

    void CheckCatalogueLimits() {
        const struct {
            TAddonKind Kind;
            const char* Folder;
            const char* KeyFile;  // null: a mission file
            std::int32_t Limit;
            const char* What;
        } limits[] = {
            {TAddonKind::Scenery, kSceneriesFolder, kSceneryFile, kMaxSceneries, "sceneries"},
            {TAddonKind::Car, kCarsFolder, kCarFile, kMaxCars, "cars"},
            {TAddonKind::Mission, kMissionFolder, nullptr, kMaxMissions, "missions"},
        };
        for (const auto& limit : limits) {
            std::int64_t count = 0;
            const fs::path folder = ResolveGamePath(gameFolder_, limit.Folder, listings_);
            if (FolderExists(folder)) {
                for (const TFolderEntry& entry : ListFolder(folder)) {
                    count +=
                        limit.KeyFile
                            ? entry.IsFolder &&
                                  FileExists(ResolveGamePath(entry.Path, limit.KeyFile, listings_))
                            : !entry.IsFolder && entry.Name.size() > 4 &&
                                  CaseBlindKey(entry.Name.substr(entry.Name.size() - 4)) == ".MIS";
                }
            }
            for (const TInstallItem& item : plan_.Items) {
                count += item.Kind == limit.Kind && item.State == TItemState::New;
            }
            if (count > limit.Limit) {
                plan_.Refused.push_back({0,
                                         {},
                                         "the game folder would hold " + std::to_string(count) +
                                             " add-on " + limit.What + ", more than the " +
                                             std::to_string(limit.Limit) + " the catalogue holds"});
            }
        }
    }

    const std::string& gameFolder_;
    TInstallSources& sources_;
    bool replace_;
    TInstallPlan& plan_;
    // The plan looks up thousands of names in the same few folders and writes nothing.
    FolderListings listings_;
};

}  // namespace

TInstallPlan PlanInstall(const std::string& gameFolder, TInstallSources& sources, bool replace) {
    TInstallPlan plan;
    for (const auto& source : sources) {
        plan.Sources.push_back(source ? source->Name() : std::string());
    }
    Planner(gameFolder, sources, replace, plan).Run();
    return plan;
}

TOpenedSources OpenInstallSources(const std::vector<std::string>& utf8Paths) {
    TOpenedSources opened;
    for (const std::string& path : utf8Paths) {
        opened.Names.push_back(path);
        try {
            opened.Sources.push_back(OpenInstallSource(PathFromUtf8(path)));
            opened.Failures.emplace_back();
        } catch (const Error& error) {
            opened.Sources.emplace_back();
            opened.Failures.emplace_back(error.what());
        }
    }
    return opened;
}

TInstallPlan PlanInstall(const std::string& gameFolder, TOpenedSources& opened, bool replace) {
    TInstallPlan plan = PlanInstall(gameFolder, opened.Sources, replace);
    for (std::size_t s = 0; s < opened.Names.size(); ++s) {
        plan.Sources[s] = opened.Names[s];
        if (!opened.Failures[s].empty()) {
            plan.Refused.insert(plan.Refused.begin(), {s, {}, opened.Failures[s]});
        }
    }
    return plan;
}

const char* AddonKindName(TAddonKind kind) {
    switch (kind) {
        case TAddonKind::Scenery:
            return "scenery";
        case TAddonKind::Car:
            return "car";
        case TAddonKind::Mission:
            return "mission";
        case TAddonKind::GameFile:
            return "game file";
    }
    return "";
}

}  // namespace zr9
