#include "cli/DumpCommand.h"

#include <cctype>
#include <charconv>
#include <iostream>
#include <memory>

#include "addons/CarFile.h"
#include "cli/ErrorReport.h"
#include "cli/JsonText.h"
#include "common/Error.h"
#include "ds/BlockFile.h"
#include "platform/Cp1252.h"
#include "platform/PathText.h"

namespace zr9::cli {

namespace {

std::string Quoted(std::string_view cp1252) {
    return JsonText(cp1252).dump();
}

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string ValueText(const TDsValueView& value) {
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

// Writes the items of a JSON array one by one, so that no document of the whole file is built.
template <typename WriteItem>
void JsonArray(std::ostream& out, std::int64_t count, const WriteItem& writeItem) {
    out << '[';
    for (std::int64_t i = 1; i <= count; ++i) {
        if (i > 1) {
            out << ',';
        }
        writeItem(i);
    }
    out << ']';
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
                out << "    " << r << ": " << ValueText(column.Values.View(r)) << "\n";
            }
        }
    }
}

void PrintDumpJson(const TDsDatabase& db, std::ostream& out) {
    out << "{\"tables\":";
    JsonArray(out, db.TableCount, [&](std::int64_t t) {
        const TDsTable& table = db.Tables[t];
        out << "{\"id\":" << table.Id << ",\"label\":" << Quoted(table.Label) << ",\"conditions\":";
        JsonArray(out, table.ConditionCount,
                  [&](std::int64_t j) { out << Quoted(table.Conditions[j]); });
        out << ",\"columns\":";
        JsonArray(out, table.ColumnCount, [&](std::int64_t c) {
            const TDsColumn& column = table.Columns[c];
            out << "{\"id\":" << column.Id << ",\"label\":" << Quoted(column.Label)
                << ",\"values\":";
            JsonArray(out, column.ValueCount,
                      [&](std::int64_t r) { out << JsonValue(column.Values.View(r)).dump(); });
            out << '}';
        });
        out << '}';
    });
    out << "}\n";
}

namespace {

// A car file is read as the car scan reads it, whatever its folder.
bool IsCarFile(const std::filesystem::path& file) {
    std::string extension = PathToUtf8(file.extension());
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".car";
}

void Print(const TDsDatabase& db, bool json) {
    if (json) {
        PrintDumpJson(db, std::cout);
    } else {
        PrintDump(db, std::cout);
    }
}

int DumpCarFile(const std::filesystem::path& file, bool json) {
    TCarFileWalk walk;
    try {
        walk = LoadCarFile(file);
    } catch (const Error& error) {
        PrintError(error.what());
        return 1;
    }
    Print(walk.Scratch, json);
    if (walk.Damage) {
        PrintError(PathToUtf8(file) + " is damaged at byte " + std::to_string(walk.Damage->Offset) +
                   ": " + walk.Damage->Detail + "; the car scan leaves the values after it empty");
        return 1;
    }
    if (walk.Scratch.ReadStopped) {
        PrintError(PathToUtf8(file) + " is read up to byte " + std::to_string(kCarFileReadLimit) +
                   ", as the car scan reads it; the values after it are left empty");
    }
    return 0;
}

}  // namespace

int RunDump(const std::filesystem::path& file, bool json) {
    if (IsCarFile(file)) {
        return DumpCarFile(file, json);
    }
    TDsDatabase db;
    try {
        LoadDatabase(db, file);
    } catch (const Error& error) {
        PrintError(error.what());
        return 1;
    }
    Print(db, json);
    if (db.ReadStopped) {
        PrintError(PathToUtf8(file) +
                   " was read only in part: a value of unknown kind stands at byte " +
                   std::to_string(db.ReadStopped->Offset));
        return 1;
    }
    return 0;
}

TVerb AddDumpVerb(CLI::App& app, const TCommonOptions& common) {
    struct TRequest {
        std::string File;
        bool Json = false;
    };
    auto request = std::make_shared<TRequest>();
    CLI::App* command =
        app.add_subcommand("dump", "Print a file of the block format (database, career, car file)");
    command->add_option("FILE", request->File, "The file to print, from the -C folder")->required();
    command->add_flag("--json", request->Json, "Print one JSON object");
    return {command, "zr9man-cli -C ~/Games/Zyrax9 dump FrontEnd/zr9.ds --json",
            [&common, request] {
                return RunDump(common.FileUnderStartFolder(request->File), request->Json);
            }};
}

}  // namespace zr9::cli
