#include "install/EntryNames.h"

#include <array>

#include "platform/Cp1252.h"
#include "platform/GamePath.h"

namespace zr9 {

namespace {

bool IsDriveLetter(std::string_view component) {
    return component.size() >= 2 && component[1] == ':' &&
           ((component[0] >= 'A' && component[0] <= 'Z') ||
            (component[0] >= 'a' && component[0] <= 'z'));
}

std::string_view Stem(std::string_view name) {
    return name.substr(0, name.find('.'));
}

bool IsDeviceName(std::string_view cp1252) {
    static constexpr std::array<std::string_view, 22> kDevices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    const std::string key = CaseBlindKey(Stem(cp1252));
    for (const std::string_view device : kDevices) {
        if (key == device) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> WhyComponentRefused(std::string_view component) {
    if (component.empty()) {
        return "has an empty folder name";
    }
    if (component == "." || component == "..") {
        return "has a \"" + std::string(component) + "\" component";
    }
    for (const char c : component) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return "holds a control character";
        }
        if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos) {
            return std::string("holds the character ") + c + ", which Windows cannot hold";
        }
    }
    if (component.back() == '.' || component.back() == ' ') {
        return "has a name ending in a dot or a space, which Windows drops";
    }
    if (IsDeviceName(component)) {
        return "uses the device name " + CaseBlindKey(Stem(component)) +
               ", which Windows keeps for a device";
    }
    return std::nullopt;
}

}  // namespace

TEntryName CheckEntryName(std::string_view utf8) {
    TEntryName name;
    if (utf8.find('\\') != std::string_view::npos) {
        name.Refusal = "holds a backslash, which Windows reads as a folder separator";
        return name;
    }
    if (!utf8.empty() && utf8.front() == '/') {
        name.Refusal = "is an absolute path";
        return name;
    }
    if (IsDriveLetter(utf8)) {
        name.Refusal = "names a drive";
        return name;
    }
    std::string_view rest = utf8;
    if (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
    }
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        const auto cp1252 = Utf8ToCp1252(part);
        if (!cp1252) {
            name.Refusal = "holds a character that the game's code page (Windows-1252) cannot hold";
            return name;
        }
        if (auto why = WhyComponentRefused(*cp1252)) {
            name.Refusal = std::move(why);
            return name;
        }
        name.Components.push_back(*cp1252);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return name;
}

bool IsProgramName(std::string_view cp1252) {
    static constexpr std::array<std::string_view, 12> kPrograms = {".EXE", ".DLL", ".COM", ".BAT",
                                                                   ".CMD", ".SCR", ".PS1", ".VBS",
                                                                   ".JS",  ".MSI", ".LNK", ".SH"};
    const std::size_t dot = cp1252.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string extension = CaseBlindKey(cp1252.substr(dot));
    for (const std::string_view program : kPrograms) {
        if (extension == program) {
            return true;
        }
    }
    return false;
}

}  // namespace zr9
