#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ds/BlockLayout.h"
#include "ds/BlockReading.h"
#include "ds/DsModel.h"

namespace zr9 {

// How much room a file of the block format gets in memory.
struct TBlockFileRoom {
    // Fixed room for tables, and for the columns of each table; 0 gives exactly what the file
    // holds. A file that needs more fails with "Range check error" at the first item that
    // does not fit.
    std::int32_t Tables = 0;
    std::int32_t ColumnsPerTable = 0;
    // Room for rows that the merges add behind the loaded ones.
    bool SpareRows = true;
    // A fixed room is refused where the file announces more tables or columns than fit,
    // rather than at the first that does not; the room is then exactly what it announces.
    bool RefusedAtTheCount = false;
};

inline constexpr TBlockFileRoom kDatabaseRoom{0, 0, true, false};
// The car scan's scratch: a few tables of many columns, refused as soon as announced.
inline constexpr TBlockFileRoom kCarFileRoom{3, 512, false, true};

// Rows a loaded column can take beyond its values: many in the tables the merges extend
// (tracks, sceneries, missions, races), a few elsewhere.
std::int32_t SpareRows(std::int64_t table);

// The longest string value the format supports here.
inline constexpr std::uint32_t kMaxStringValueLength = 1'023'999;

// Reads a whole file of the block format into `into`, replacing its content, as `reading`
// says. What was read before an error stays. A value of unknown kind, or any flaw that
// `reading` stops at, stops the reading quietly and marks the model as read only in part
// (ReadStopped); the values not reached stay empty. The model keeps the bytes: its string
// values refer to them.
void ReadBlockFile(std::string bytes, const std::string& file, const TBlockFileRoom& room,
                   TDsDatabase& into, const TBlockReading& reading = kDatabaseReading);

// A model read only in part is never written back, nor put back from a backup: the rest of the
// player's file would be lost. Throws that refusal, naming `file`; does nothing for a whole one.
void RefuseWritingBackReadInPart(const TDsDatabase& db, const std::string& file);

// The bytes of the model in the block format. Refuses, naming `file`, a model that was read
// only in part or that the format cannot hold, so that no such file is ever written.
std::string WriteBlockFile(const TDsDatabase& db, const std::string& file);

void LoadDatabase(TDsDatabase& db, const std::filesystem::path& path);
// Writes the database through a temporary file that replaces the old one only when complete.
void SaveDatabase(const TDsDatabase& db, const std::filesystem::path& path);

}  // namespace zr9
