#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ds/DsModel.h"
#include "profiles/CareerFile.h"
#include "tests/support/GeneratedFiles.h"
#include "tools/gamegen/BlockFileBuilder.h"
#include "tools/gamegen/BlockFileWriter.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// The integer that a MakeCareer career holds in table t, column c, row r: its bytes spell the
// place, so a test can find that value in the file.
inline std::int32_t CareerInteger(std::int32_t t, std::int32_t c, std::int32_t r) {
    return 0x5A000000 | (t << 16) | (c << 8) | r;
}

// Where that integer value (its tag byte) stands in the written career; npos unless it stands
// there exactly once.
inline std::size_t CareerIntegerAt(std::string_view bytes, std::int32_t t, std::int32_t c,
                                   std::int32_t r) {
    std::string value(1, '\x01');
    for (int shift = 0; shift < 32; shift += 8) {
        value += static_cast<char>((CareerInteger(t, c, r) >> shift) & 0xFF);
    }
    const std::size_t at = bytes.find(value);
    return at == bytes.rfind(value) ? at : std::string_view::npos;
}

// The bytes of a career of `tables` tables, each of `columns` columns of `rows` rows, as the
// generator writes it; the columns hold in turn integers, texts and floats. Table 1 carries a
// condition. `stamp` starts the header and tells careers apart.
inline std::string CareerBytes(std::int32_t tables, std::int32_t columns = 3, std::int32_t rows = 3,
                               std::string_view stamp = "CAREER") {
    gamegen::TBlockFile career = gamegen::MakeBlockFile(stamp);
    for (std::int32_t t = 1; t <= tables; ++t) {
        gamegen::TBlockTable table = gamegen::MakeTable(t, "Table" + std::to_string(t));
        for (std::int32_t c = 1; c <= columns; ++c) {
            table.Columns.push_back(gamegen::MakeColumn(
                c, "C" + std::to_string(c), rows, [t, c](std::int32_t r) -> gamegen::TBlockValue {
                    switch (c % 3) {
                        case 1:
                            return CareerInteger(t, c, r);
                        case 2:
                            return "T" + std::to_string(t) + "R" + std::to_string(r);
                        default:
                            return static_cast<float>(t) + 0.25f * static_cast<float>(r);
                    }
                }));
        }
        if (t == 1) {
            table.Conditions.push_back("Rank>2");
        }
        career.Tables.push_back(std::move(table));
    }
    return gamegen::BlockFileBytes(career);
}

// That career as the tool reads it; it fits the career room.
inline TCareer MakeCareer(std::int32_t tables, std::int32_t columns = 3, std::int32_t rows = 3,
                          std::string_view stamp = "CAREER") {
    return ReadBlockBytes(CareerBytes(tables, columns, rows, stamp), kCareerRoom);
}

// Writes bytes as the career file of a profile folder under "ZR9-Saves"; gives its path.
inline std::filesystem::path WriteCareerBytes(const std::filesystem::path& gameFolder,
                                              std::string_view profile, std::string_view bytes,
                                              std::string_view fileName = "career.zrc") {
    const std::filesystem::path path = gameFolder / "ZR9-Saves" / profile / fileName;
    WriteBytes(path, bytes);
    return path;
}

}  // namespace zr9::test
