#include "platform/LutrisGameFile.h"

#include <algorithm>

namespace zr9 {

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// A YAML scalar as Lutris writes paths: plain, 'single' (a quote doubled inside) or "double"
// (backslash escapes).
std::string Scalar(std::string_view text) {
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
        std::string value;
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            value += text[i];
            i += text[i] == '\'' && text[i + 1] == '\'' ? 1 : 0;
        }
        return value;
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        std::string value;
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == '\\' && i + 2 < text.size()) {
                ++i;
            }
            value += text[i];
        }
        return value;
    }
    // A plain value ends before a comment.
    const std::size_t comment = text.find(" #");
    return std::string(Trimmed(text.substr(0, comment)));
}

std::string Absolute(std::string value, std::string_view home) {
    if (value.starts_with("~/") && !home.empty()) {
        return std::string(home) + value.substr(1);
    }
    return value.starts_with('/') ? value : std::string();
}

}  // namespace

TLutrisGamePlaces LutrisGamePlaces(std::string_view yaml, std::string_view home) {
    TLutrisGamePlaces places;
    std::string_view section;
    while (!yaml.empty()) {
        const std::size_t end = yaml.find('\n');
        const std::string_view line = yaml.substr(0, end);
        yaml = end == std::string_view::npos ? std::string_view() : yaml.substr(end + 1);

        const std::string_view content = Trimmed(line);
        const std::size_t colon = content.find(':');
        if (content.empty() || content.front() == '#' || colon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = content.substr(0, colon);
        if (line.front() != ' ' && line.front() != '\t') {
            section = key;
            continue;
        }
        if (section != "game") {
            continue;
        }
        const std::string value = Absolute(Scalar(Trimmed(content.substr(colon + 1))), home);
        if (value.empty()) {
            continue;
        }
        if (key == "prefix") {
            places.Prefixes.push_back(value);
        } else if (key == "exe") {
            places.Folders.push_back(value.substr(0, std::max<std::size_t>(value.rfind('/'), 1)));
        } else if (key == "working_dir") {
            places.Folders.push_back(value);
        }
    }
    return places;
}

}  // namespace zr9
