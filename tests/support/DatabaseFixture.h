#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ds/BlockFile.h"
#include "ds/DsModel.h"
#include "tools/testkit/TempFolder.h"

namespace zr9::test {

// A database stated in a few lines: tables that exist but are empty until a test fills the
// columns it cares about. Columns get the room a loaded database has.
class DatabaseFixture {
  public:
    explicit DatabaseFixture(std::int32_t tableCount = 49) {
        db_.Header = std::string(33, '\0');
        db_.Header[8] = static_cast<char>(tableCount);
        db_.TableCount = tableCount;
        db_.Tables.Resize(tableCount);
    }

    // Column c of table t, making table t at least c columns wide.
    TDsColumn& Column(std::int32_t t, std::int32_t c) {
        TDsTable& table = db_.Tables[t];
        if (table.ColumnCount < c) {
            table.ColumnCount = c;
            table.Columns.Resize(c);
            for (std::int32_t i = 1; i <= c; ++i) {
                auto& values = table.Columns[i].Values;
                values.Resize(table.Columns[i].ValueCount + SpareRows(t));
            }
        }
        return table.Columns[c];
    }

    // Rows 1 onwards of a column, replacing what it held.
    DatabaseFixture& Integers(std::int32_t t, std::int32_t c,
                              const std::vector<std::int32_t>& rows) {
        TDsColumn& column = Resized(t, c, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            column.Values.Set(static_cast<std::int64_t>(i) + 1, {kKindInteger, rows[i], 0.0f, ""});
        }
        return *this;
    }
    DatabaseFixture& Texts(std::int32_t t, std::int32_t c, const std::vector<std::string>& rows) {
        TDsColumn& column = Resized(t, c, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            column.Values.Set(static_cast<std::int64_t>(i) + 1, {kKindString, 0, 0.0f, rows[i]});
        }
        return *this;
    }

    const TDsDatabase& Database() const { return db_; }

    // Writes the database as "FrontEnd/zr9.ds" of a game folder.
    void WriteTo(const std::filesystem::path& gameFolder) const {
        WriteBytes(gameFolder / "FrontEnd" / "zr9.ds", WriteBlockFile(db_, "zr9.ds"));
    }

  private:
    TDsColumn& Resized(std::int32_t t, std::int32_t c, std::size_t rows) {
        TDsColumn& column = Column(t, c);
        column.ValueCount = static_cast<std::int32_t>(rows);
        column.Values.Resize(column.ValueCount + SpareRows(t));
        return column;
    }

    TDsDatabase db_;
};

}  // namespace zr9::test
