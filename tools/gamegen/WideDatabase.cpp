#include "tools/gamegen/WideDatabase.h"

#include "ds/BlockFile.h"
#include "ds/DatabaseLayout.h"
#include "tools/gamegen/BlockFileBuilder.h"

namespace zr9::gamegen {

std::string WideDatabaseBytes(std::int32_t columns) {
    TDsDatabase file = MakeBlockFile("ZR9WIDE");
    for (std::int32_t t = 1; t < kTrackTable; ++t) {
        AddTable(file, MakeTable(t, ""));
    }
    TDsTable tracks = MakeTable(kTrackTable, "");
    tracks.Columns.Resize(columns);
    tracks.ColumnCount = columns;
    AddTable(file, std::move(tracks));
    return WriteBlockFile(file, "wide.ds");
}

}  // namespace zr9::gamegen
