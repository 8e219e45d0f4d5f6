#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zr9::cli {

// The number (from 1) of the record among `count` whose name (Windows-1252) is `wanted`, as a
// player types it (UTF-8): the one spelled exactly so, or else the one whose name differs from
// it in letter case alone ("alps" names "Alps"). No such record fails naming the known names;
// several fail naming them, as the choice is the player's. `what` names the kind of record.
int RecordNamed(std::string_view wanted, int count,
                const std::function<const std::string&(int)>& nameOf, const std::string& what);

}  // namespace zr9::cli
