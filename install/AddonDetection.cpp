#include "install/AddonDetection.h"

#include <map>

#include "install/EntryNames.h"
#include "platform/Cp1252.h"
#include "platform/GamePath.h"

namespace zr9 {

namespace {

// The source's entries as a tree of folders and files, keyed by name whatever the letter case.
struct TNode {
    std::string Name;  // Windows-1252, as the source spells it
    std::string Path;  // UTF-8, as the source names it, for messages
    bool IsFolder = true;
    std::size_t Entry = 0;                  // of a file
    std::map<std::string, TNode> Children;  // by CaseBlindKey

    const TNode* File(std::string_view key) const {
        const auto found = Children.find(std::string(key));
        return found != Children.end() && !found->second.IsFolder ? &found->second : nullptr;
    }
    const TNode* Folder(std::string_view key) const {
        const auto found = Children.find(std::string(key));
        return found != Children.end() && found->second.IsFolder ? &found->second : nullptr;
    }
};

bool EndsWithCaseBlind(std::string_view name, std::string_view suffix) {
    return name.size() > suffix.size() &&
           CaseBlindKey(name.substr(name.size() - suffix.size())) == suffix;
}

class Detector {
  public:
    Detector(InstallSource& source, std::size_t number, TInstallPlan& plan)
        : source_(source), number_(number), plan_(plan) {}

    void Run() {
        const std::size_t refusals = plan_.Refused.size();
        TNode root;
        const auto& entries = source_.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Insert(root, entries[i], i);
        }
        if (plan_.Refused.size() != refusals) {
            return;
        }
        const std::size_t items = plan_.Items.size();
        const TNode* top = &root;
        std::string topName = source_.TopName();
        bool named = false;
        while (top->Children.size() == 1 && top->Children.begin()->second.IsFolder &&
               top->Children.begin()->first != "ADDONS") {
            top = &top->Children.begin()->second;
            named = true;
        }
        if (top->Folder("ADDONS")) {
            GameShaped(*top);
        } else {
            Walk(*top, named ? std::optional<std::string>(top->Name) : TopNameAsComponent(topName));
        }
        if (plan_.Items.size() == items && plan_.Refused.size() == refusals) {
            Refuse({}, "holds no scenery (EditScenery.sc2), car (EditCar.car) or mission (.MIS)" +
                           FoundText());
        }
    }

  private:
    void Refuse(std::string entry, std::string why) {
        plan_.Refused.push_back({number_, std::move(entry), std::move(why)});
    }
    void PassOver(const TNode& node, std::string why) {
        if (!node.IsFolder) {
            plan_.PassedOver.push_back({number_, node.Path, std::move(why)});
            return;
        }
        for (const auto& [key, child] : node.Children) {
            PassOver(child, why);
        }
    }

    std::string FoundText() const {
        std::string found;
        int shown = 0;
        for (const TInstallNote& note : plan_.PassedOver) {
            if (note.Source == number_ && shown++ < 5) {
                found += (found.empty() ? "; found: " : ", ") + note.Entry;
            }
        }
        return found;
    }

    // The name of an add-on that stands at the source's top: the archive's or folder's own.
    std::optional<std::string> TopNameAsComponent(const std::string& utf8) {
        const TEntryName name = CheckEntryName(utf8);
        if (name.Refusal || name.Components.size() != 1) {
            return std::nullopt;
        }
        return name.Components[0];
    }

    void Insert(TNode& root, const TSourceEntry& entry, std::size_t i) {
        const TEntryName name = CheckEntryName(entry.Name);
        if (name.Refusal) {
            return Refuse(entry.Name, *name.Refusal);
        }
        if (entry.Kind == TSourceEntryKind::Link) {
            return Refuse(entry.Name, "is a link; links are not installed");
        }
        if (entry.Kind == TSourceEntryKind::Other) {
            return Refuse(entry.Name, "is neither a file nor a folder");
        }
        TNode* node = &root;
        std::string path;
        for (std::size_t c = 0; c < name.Components.size(); ++c) {
            const std::string& component = name.Components[c];
            path += (path.empty() ? "" : "/") + Cp1252ToUtf8(component);
            const bool last = c + 1 == name.Components.size();
            const bool folder = !last || entry.Kind == TSourceEntryKind::Folder;
            auto [it, added] = node->Children.try_emplace(CaseBlindKey(component));
            TNode& child = it->second;
            if (added) {
                child.Name = component;
                child.Path = path;
                child.IsFolder = folder;
                child.Entry = i;
            } else if (child.Name != component) {
                return Refuse(entry.Name, "differs only in letter case from \"" + child.Path +
                                              "\", and Windows holds one of the two");
            } else if (child.IsFolder != folder) {
                return Refuse(entry.Name, "stands both as a file and as a folder");
            } else if (last && !folder) {
                return Refuse(entry.Name, "stands twice");
            }
            node = &child;
        }
    }

    void Walk(const TNode& node, const std::optional<std::string>& name) {
        const TNode* scenery = node.File("EDITSCENERY.SC2");
        const TNode* car = node.File("EDITCAR.CAR");
        if (scenery && car) {
            return Refuse(node.Path.empty() ? source_.TopName() : node.Path,
                          "holds both EditScenery.sc2 and EditCar.car: it is a scenery or a car, "
                          "not both");
        }
        if (scenery || car) {
            if (!name) {
                return Refuse({}, "holds an add-on at its top whose name \"" + source_.TopName() +
                                      "\" Windows cannot hold; put it in a folder of its name");
            }
            const TAddonKind kind = scenery ? TAddonKind::Scenery : TAddonKind::Car;
            return AddFolder(node, kind, *name, scenery ? *scenery : *car);
        }
        for (const auto& [key, child] : node.Children) {
            if (child.IsFolder) {
                Walk(child, child.Name);
            } else if (EndsWithCaseBlind(child.Name, ".MIS")) {
                AddFile(child, TAddonKind::Mission, std::string("AddOns\\Missions\\") + child.Name);
            } else {
                PassOver(child, IsProgramName(child.Name)
                                    ? ProgramWhy()
                                    : "belongs to no scenery, car or mission");
            }
        }
    }

    static std::string ProgramWhy() { return "is a program; programs are not installed"; }

    void AddFolder(const TNode& node, TAddonKind kind, const std::string& name, const TNode& key) {
        TInstallItem item;
        item.Source = number_;
        item.Kind = kind;
        item.Name = name;
        item.Target =
            std::string(kind == TAddonKind::Scenery ? "AddOns\\Sceneries\\" : "AddOns\\autos\\") +
            name;
        item.KeyEntry = key.Entry;
        AddFiles(node, item.Target, item);
        plan_.Items.push_back(std::move(item));
    }

    void AddFiles(const TNode& node, const std::string& target, TInstallItem& item) {
        for (const auto& [k, child] : node.Children) {
            const std::string childTarget = target + "\\" + child.Name;
            if (child.IsFolder) {
                AddFiles(child, childTarget, item);
            } else if (IsProgramName(child.Name)) {
                PassOver(child, ProgramWhy());
            } else {
                item.Files.push_back({child.Entry, childTarget});
            }
        }
    }

    void AddFile(const TNode& node, TAddonKind kind, std::string target) {
        TInstallItem item;
        item.Source = number_;
        item.Kind = kind;
        item.Name = node.Name;
        item.Target = target;
        item.KeyEntry = node.Entry;
        item.Files.push_back({node.Entry, std::move(target)});
        plan_.Items.push_back(std::move(item));
    }

    void GameShaped(const TNode& top) {
        for (const auto& [key, child] : top.Children) {
            if (key == "ADDONS" && child.IsFolder) {
                GameShapedAddOns(child);
            } else if ((key == "SCENERIES" || key == "TRACKMAPS") && child.IsFolder) {
                GameFiles(child, key == "SCENERIES" ? "Sceneries" : "TrackMaps");
            } else {
                PassOver(child, "lies outside AddOns, Sceneries and TrackMaps");
            }
        }
    }

    void GameShapedAddOns(const TNode& addOns) {
        for (const auto& [key, child] : addOns.Children) {
            if (!child.IsFolder) {
                PassOver(child, "belongs to no scenery, car or mission");
            } else if (key == "SCENERIES" || key == "AUTOS") {
                const bool sceneries = key == "SCENERIES";
                for (const auto& [k, folder] : child.Children) {
                    const TNode* file = folder.File(sceneries ? "EDITSCENERY.SC2" : "EDITCAR.CAR");
                    if (folder.IsFolder && file) {
                        AddFolder(folder, sceneries ? TAddonKind::Scenery : TAddonKind::Car,
                                  folder.Name, *file);
                    } else {
                        PassOver(folder, sceneries ? "is not a scenery (no EditScenery.sc2)"
                                                   : "is not a car (no EditCar.car)");
                    }
                }
            } else if (key == "MISSIONS") {
                for (const auto& [k, file] : child.Children) {
                    if (!file.IsFolder && EndsWithCaseBlind(file.Name, ".MIS")) {
                        AddFile(file, TAddonKind::Mission,
                                std::string("AddOns\\Missions\\") + file.Name);
                    } else {
                        PassOver(file, "is not a mission (.MIS) file");
                    }
                }
            } else {
                PassOver(child, "is not one of AddOns\\Sceneries, AddOns\\autos, AddOns\\Missions");
            }
        }
    }

    void GameFiles(const TNode& node, const std::string& target) {
        for (const auto& [key, child] : node.Children) {
            const std::string childTarget = target + "\\" + child.Name;
            if (child.IsFolder) {
                GameFiles(child, childTarget);
            } else if (IsProgramName(child.Name)) {
                PassOver(child, ProgramWhy());
            } else {
                AddFile(child, TAddonKind::GameFile, childTarget);
            }
        }
    }

    InstallSource& source_;
    std::size_t number_;
    TInstallPlan& plan_;
};

}  // namespace

void DetectAddons(InstallSource& source, std::size_t number, TInstallPlan& plan) {
    Detector(source, number, plan).Run();
}

}  // namespace zr9
