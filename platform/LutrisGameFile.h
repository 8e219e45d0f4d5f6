#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr9 {

// What a Lutris game file ("~/.config/lutris/games/<game>-<time>.yml") tells of where the game
// stands (UTF-8, as written there): the Wine prefix of its "game" section, and the folders of
// its program ("exe") and of its "working_dir". Only absolute paths count (a leading "~/" is
// the home folder's); the file is read as the simple YAML Lutris writes: "key: value" lines,
// values plain or in quotes.
struct TLutrisGamePlaces {
    std::vector<std::string> Prefixes;
    std::vector<std::string> Folders;
};
TLutrisGamePlaces LutrisGamePlaces(std::string_view yaml, std::string_view home);

}  // namespace zr9
