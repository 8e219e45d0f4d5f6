#pragma once

#include <filesystem>
#include <string>

#include "ds/BlockFile.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::gamegen::test {

// The room careers are read into: 25 tables of 36 columns, no spare rows.
inline constexpr TBlockFileRoom kCareerRoom{25, 36, false};

inline TDsDatabase ReadBlockBytes(const std::string& bytes, const TBlockFileRoom& room) {
    TDsDatabase file;
    ReadBlockFile(bytes, "file", room, file);
    return file;
}

inline TDsDatabase ReadBlockAt(const std::filesystem::path& path, const TBlockFileRoom& room) {
    return ReadBlockBytes(zr9::test::ReadBytes(path), room);
}

// The model as the reader gives it back after writing.
inline TDsDatabase ReadBack(const TDsDatabase& file, const TBlockFileRoom& room) {
    return ReadBlockBytes(WriteBlockFile(file, "file"), room);
}

}  // namespace zr9::gamegen::test
