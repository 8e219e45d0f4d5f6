#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ds/DsModel.h"
#include "state/State.h"

namespace zr9 {

// How much of a car file is read: its first 128,000 bytes; a reading that needs more stops
// there.
inline constexpr std::size_t kCarFileReadLimit = 128'000;

// Where a car's own values stand: row 2 of table 2.
inline constexpr std::int32_t kCarFileTable = 2;
inline constexpr std::int32_t kCarFileValueRow = 2;
inline constexpr std::int32_t kCarFileModelColumn = 4;
inline constexpr std::int32_t kCarFileScoreColumn = 5;
inline constexpr std::int32_t kCarFileMenuClassColumn = 8;
inline constexpr std::int32_t kCarFileBrandColumn = 105;

// Where and why a car file is malformed; the reading stopped there.
struct TCarFileDamage {
    std::size_t Offset = 0;
    std::string Detail;
};

// A car file as the car scan reads it: the CarFileScratch, and its damage.
struct TCarFileWalk {
    TDsDatabase Scratch;
    std::optional<TCarFileDamage> Damage;
};

// Reads a car file's bytes, the whole file or its first 128,000 bytes (bytes past those are
// not looked at), by the block file reader with the car scan's rules (kCarFileReading) into
// the car scan's room (kCarFileRoom). A file shorter than 128,000 bytes that ends before its
// last value, a string value of negative length and a value of unknown kind make the file
// malformed: the reading stops there, the values not reached stay empty, and the damage says
// where and why. A reading that needs bytes past the first 128,000 of a longer file stops
// quietly with the values read so far. More tables, columns or conditions than the room holds
// fail with "Range check error", naming `file` and the byte offset.
TCarFileWalk WalkCarFile(std::string_view bytes, const std::string& file);

// The car's values from row 2 of table 2: "" or 0 for a value the file lacks, holds as
// another kind, or was not read up to.
void TakeCarValues(const TDsDatabase& scratch, TCar& car);

// Reads an add-on car's "EditCar.car" and sets Brand, Model, Score and MenuClass of `car` from
// it alone. Gives the damage of a malformed file, whose values past the damage are left empty.
[[nodiscard]] std::optional<TCarFileDamage> ReadCarFile(const std::filesystem::path& file,
                                                        TCar& car);

// A car file read as the car scan reads it, from the disk.
TCarFileWalk LoadCarFile(const std::filesystem::path& file);

}  // namespace zr9
