#include "cli/DumpCommand.h"

#include <charconv>
#include <iostream>

#include "cli/JsonText.h"
#include "common/Error.h"
#include "ds/BlockFile.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"

namespace zr9::cli {

namespace {

std::string Quoted(const std::string& cp1252) {
    return JsonText(cp1252).dump();
}

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ValueText(const TDsValue& value) {
    switch (value.Kind) {
        case kKindInteger:
            return "integer " + std::to_string(value.IntValue);
        case kKindFloat:
            return "float " + FloatText(value.FloatValue);
        case kKindString:
            return "string " + Quoted(value.Text);
        default:
            return "none";
    }
}

}  // namespace

void PrintDump(const TDsDatabase& db, std::ostream& out) {
    out << db.TableCount << " tables\n";
    for (std::int64_t t = 1; t <= db.TableCount; ++t) {
        const TDsTable& table = db.Tables[t];
        out << "table " << t << "  id " << table.Id << "  label " << Quoted(table.Label) << "  "
            << table.ColumnCount << " columns\n";
        for (std::int64_t j = 1; j <= table.ConditionCount; ++j) {
            out << "  condition " << j << ": " << Quoted(table.Conditions[j]) << "\n";
        }
        for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
            const TDsColumn& column = table.Columns[c];
            out << "  column " << c << "  id " << column.Id << "  label " << Quoted(column.Label)
                << "  " << column.ValueCount << " rows\n";
            for (std::int64_t r = 1; r <= column.ValueCount; ++r) {
                out << "    " << r << ": " << ValueText(column.Values[r]) << "\n";
            }
        }
    }
}

void PrintDumpJson(const TDsDatabase& db, std::ostream& out) {
    Json tables = Json::array();
    for (std::int64_t t = 1; t <= db.TableCount; ++t) {
        const TDsTable& table = db.Tables[t];
        Json conditions = Json::array();
        for (std::int64_t j = 1; j <= table.ConditionCount; ++j) {
            conditions.push_back(JsonText(table.Conditions[j]));
        }
        Json columns = Json::array();
        for (std::int64_t c = 1; c <= table.ColumnCount; ++c) {
            const TDsColumn& column = table.Columns[c];
            Json values = Json::array();
            for (std::int64_t r = 1; r <= column.ValueCount; ++r) {
                values.push_back(JsonValue(column.Values[r]));
            }
            columns.push_back(
                {{"id", column.Id}, {"label", JsonText(column.Label)}, {"values", values}});
        }
        tables.push_back({{"id", table.Id},
                          {"label", JsonText(table.Label)},
                          {"conditions", conditions},
                          {"columns", columns}});
    }
    out << Json{{"tables", tables}}.dump() << "\n";
}

int RunDump(const std::filesystem::path& file, bool json) {
    TDsDatabase db;
    try {
        LoadDatabase(db, file);
    } catch (const Error& error) {
        std::cerr << "zr9man-cli: " << error.what() << "\n";
        return 1;
    }
    if (json) {
        PrintDumpJson(db, std::cout);
    } else {
        PrintDump(db, std::cout);
    }
    if (db.ReadStoppedAt) {
        std::cerr << "zr9man-cli: " << PathToUtf8(file)
                  << " was read only in part: a value of unknown kind "
                  << "stands at byte " << *db.ReadStoppedAt << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zr9::cli
