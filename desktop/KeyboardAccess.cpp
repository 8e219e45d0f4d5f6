#include "desktop/KeyboardAccess.h"

#include <algorithm>
#include <cctype>

#include "common/Error.h"
#include "desktop/WindowTexts.h"

namespace zr9 {

namespace {

char Upper(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

TKeyboardControl OptionControl(const char* name, TOptionBox box, char key,
                               const char* description) {
    return {name,  kOnTheWindow, key, EscapeAmpersands(OptionBoxText(box).Caption),
            false, description};
}

TKeyboardControl ListControl(const char* name, TPage page, char key, const char* label,
                             const char* description) {
    return {name, static_cast<int>(page), key, EscapeAmpersands(label), true, description};
}

}  // namespace

std::vector<TKeyboardControl> MainWindowTabOrder(const TCommandTable& commands) {
    std::vector<TKeyboardControl> order{
        {"CLBProfiles", kOnTheWindow, 'P', EscapeAmpersands(kProfilesCaption), true,
         "The checked profiles' careers are updated by the save"},
        OptionControl("R_SceneryBG", TOptionBox::R_SceneryBG, 'G',
                      "The menu shows the add-on sceneries' images"),
        OptionControl("R_WriteKM", TOptionBox::R_WriteKM, 'H', "The menu shows the mileage"),
        OptionControl("r_Stats", TOptionBox::r_Stats, 'D', "The menu shows ten extra statistics"),
        OptionControl("Cheat_AllCarsTracks", TOptionBox::Cheat_AllCarsTracks, 'Y',
                      "The save marks every car and track bought in the checked careers"),
    };
    for (const TCommand& command : commands) {
        if (command.Place == TCommandPlace::ContextMenu) {
            continue;  // reached from its list's menu, not by Tab
        }
        order.push_back(
            {command.Name, kOnTheWindow, command.AccessKey, command.Caption, false,
             command.Shortcut == TShortcut{} ? "" : "Shortcut " + ShortcutText(command.Shortcut)});
    }
    order.push_back({"PageControl1", kOnTheWindow, 0, "Pages", false,
                     "Ctrl+Tab and Ctrl+Page Down show the next page"});
    const std::vector<TKeyboardControl> pages{
        ListControl("CBCars", TPage::Cars, 'V', kAvailableCarsCaption,
                    "The car picked shows its details"),
        ListControl("ListCars2", TPage::Cars, 'U', kCarsMenuCaption,
                    "Every car in the order of the game's menu"),
        ListControl("CLBSceneries", TPage::Sceneries, 'L', kAvailableSceneriesCaption,
                    "The checked add-on sceneries are written into the game by the save"),
        ListControl("LBTracks", TPage::Sceneries, 'T', kSceneryTracksCaption,
                    "The tracks of the scenery picked"),
        ListControl("CLBMissions", TPage::Missions, 'I', kAvailableMissionsCaption,
                    "The checked add-on missions are written into the game by the save"),
        ListControl("TWMissions", TPage::Missions, 'K', kStockMissionsCaption,
                    "The game's own missions and their races"),
    };
    order.insert(order.end(), pages.begin(), pages.end());
    return order;
}

const TKeyboardControl& KeyboardControl(const std::vector<TKeyboardControl>& order,
                                        std::string_view name) {
    const auto control = std::find_if(order.begin(), order.end(),
                                      [name](const auto& control) { return control.Name == name; });
    if (control == order.end()) {
        throw RangeCheckError().WithDetail("no control \"" + std::string(name) +
                                           "\" in the tab order");
    }
    return *control;
}

std::string MarkAccessKey(std::string_view caption, char key) {
    if (key == 0) {
        return std::string(caption);
    }
    // The letters the mark may stand before; a word's first letter is taken first.
    std::vector<std::size_t> matches;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == '&') {
            ++at;  // "&&" is one ampersand shown
        } else if (Upper(caption[at]) == Upper(key)) {
            matches.push_back(at);
        }
    }
    if (matches.empty()) {
        return std::string(caption);
    }
    const auto wordStart = std::find_if(matches.begin(), matches.end(), [caption](std::size_t at) {
        return at == 0 || caption[at - 1] == ' ';
    });
    const std::size_t at = wordStart != matches.end() ? *wordStart : matches.front();
    std::string marked(caption);
    marked.insert(at, 1, '&');
    return marked;
}

std::string EscapeAmpersands(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character;
        if (character == '&') {
            escaped += '&';
        }
    }
    return escaped;
}

std::string AccessibleName(std::string_view caption) {
    std::string name;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == '&' && ++at == caption.size()) {
            break;
        }
        name += caption[at];
    }
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    name.erase(0, first);
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.back() == ':') {
        name.pop_back();
    }
    return name;
}

std::string ShortcutText(const TShortcut& shortcut) {
    if (shortcut.FunctionKey != 0) {
        return "F" + std::to_string(shortcut.FunctionKey);
    }
    if (shortcut.Letter == 0) {
        return {};
    }
    return std::string(shortcut.Control ? "Ctrl+" : "") + shortcut.Letter;
}

TPage PageAfter(TPage page, int step) {
    constexpr int kPages = static_cast<int>(kPageCaptions.size());
    return static_cast<TPage>(((static_cast<int>(page) + step) % kPages + kPages) % kPages);
}

}  // namespace zr9
