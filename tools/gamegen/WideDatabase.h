#pragma once

#include <cstdint>
#include <string>

namespace zr9::gamegen {

// The bytes of a database of 14 tables whose table 14 (the tracks, which the loader gives the
// most spare rows) announces `columns` columns, none with a value or a label: about 65 bytes a
// column, the least the format allows. A loader that spends memory per column, not per byte,
// shows it here.
std::string WideDatabaseBytes(std::int32_t columns);

}  // namespace zr9::gamegen
