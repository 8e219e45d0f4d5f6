#include "tools/gamegen/WideDatabase.h"

#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/gamegen/StockLayout.h"

namespace zr9::gamegen {

std::string WideDatabaseBytes(std::int32_t columns) {
    TBlockFile file = MakeBlockFile("ZR9WIDE");
    for (std::int32_t t = 1; t < kTrackTable; ++t) {
        file.Tables.push_back(MakeTable(t, ""));
    }
    TBlockTable tracks = MakeTable(kTrackTable, "");
    tracks.Columns.resize(static_cast<std::size_t>(columns));
    file.Tables.push_back(std::move(tracks));
    return BlockFileBytes(file);
}

}  // namespace zr9::gamegen
