#pragma once

#include <optional>
#include <string>
#include <vector>

#include "install/FoundAddons.h"
#include "install/InstallRecord.h"

namespace zr9 {

// An add-on of the game folder with the install that put it there, when the tool did.
struct TInstalledAddon {
    TFoundAddon Addon;
    std::optional<std::string> When;      // the install's date and time
    std::optional<TRecordSource> Source;  // where it came from
};

// Every add-on the game folder holds (FindAddons), each with its latest install record; one
// that the tool did not install has none. A record that cannot be read is passed over.
std::vector<TInstalledAddon> ListInstalledAddons(const std::string& gameFolder);

}  // namespace zr9
