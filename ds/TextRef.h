#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ds/DsModel.h"

namespace zr9 {

// The text the game shows for a database value: "[12]abc" is text 12 of the text table
// (table 1, column 3, row 13) followed by "abc"; "[7:2]" is empty. A value that does not begin
// with "[" is a name already and stands for itself.
std::string ResolveTextRef(const TDsDatabase& db, std::string_view text);

// The text behind the value in table t, column c, row r. An error names that place and the
// database's file: the value comes from a file anyone may have edited.
std::string ResolveTextRefAt(const TDsDatabase& db, std::int64_t t, std::int64_t c, std::int64_t r);

}  // namespace zr9
