#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/OneBased.h"
#include "ds/DsModel.h"
#include "state/State.h"

namespace zr9 {

// How much of a car file is read: its first 128,000 bytes; a walk that needs more stops there.
inline constexpr std::size_t kCarFileReadLimit = 128'000;

inline constexpr std::int32_t kMaxCarFileTables = 3;

// Where a car's own values stand: row 2 of table 2.
inline constexpr std::int32_t kCarFileTable = 2;
inline constexpr std::int32_t kCarFileValueRow = 2;
inline constexpr std::int32_t kCarFileModelColumn = 4;
inline constexpr std::int32_t kCarFileScoreColumn = 5;
inline constexpr std::int32_t kCarFileMenuClassColumn = 8;
inline constexpr std::int32_t kCarFileBrandColumn = 105;
inline constexpr std::int32_t kMaxCarFileColumns = 512;

struct TCarFileColumn {
    std::int32_t ValueCount = 0;  // as the file announces it
    OneBased<TDsValue> Values;    // the values the walk reached, from row 1
};

struct TCarFileTable {
    std::int32_t ColumnCount = 0;
    std::uint8_t ConditionCount = 0;
    OneBased<std::string> Conditions;
    OneBased<TCarFileColumn> Columns;
};

// The CarFileScratch: what the walk keeps of one car file, its counts and values.
struct TCarFileScratch {
    std::int32_t TableCount = 0;
    OneBased<TCarFileTable> Tables;
};

// Where and why a car file is malformed; the walk stopped there.
struct TCarFileDamage {
    std::size_t Offset = 0;
    std::string Detail;
};

struct TCarFileWalk {
    TCarFileScratch Scratch;
    std::optional<TCarFileDamage> Damage;
};

// Walks a car file's bytes, the whole file or its first 128,000 bytes (bytes past those are
// not looked at), and keeps its counts and values. The walk never reads past the bytes it has.
// A file shorter than 128,000 bytes that ends before the walk is complete, a string value of
// negative length and a value of unknown kind make the file malformed: the walk stops there,
// the values not reached stay empty, and the damage says where and why. A walk that needs
// bytes past the first 128,000 of a longer file stops quietly with the values read so far.
// More tables, columns or conditions than the scratch holds fail with "Range check error",
// naming `file` and the byte offset.
TCarFileWalk WalkCarFile(std::string_view bytes, const std::string& file);

// The car's values from row 2 of table 2: "" or 0 for a value the file lacks or holds as
// another kind.
void TakeCarValues(const TCarFileScratch& scratch, TCar& car);

// Reads an add-on car's "EditCar.car" and sets Brand, Model, Score and MenuClass of `car` from
// it alone. Gives the damage of a malformed file, whose values past the damage are left empty.
[[nodiscard]] std::optional<TCarFileDamage> ReadCarFile(const std::filesystem::path& file,
                                                        TCar& car);

}  // namespace zr9
