#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "cli/Verb.h"
#include "ds/DsModel.h"

namespace zr9::cli {

// Prints a file of the block format: tables with id, label and conditions, columns with id
// and label, rows with their kinds and values.
void PrintDump(const TDsDatabase& db, std::ostream& out);
void PrintDumpJson(const TDsDatabase& db, std::ostream& out);

// `zr9man-cli dump FILE [--json]`; gives the exit status. A car file (".car") is shown as the
// car scan reads it, any other file as the database reader reads it.
int RunDump(const std::filesystem::path& file, bool json);

// The verb `dump`: its file is taken from the -C folder.
TVerb AddDumpVerb(CLI::App& app, const TCommonOptions& common);

}  // namespace zr9::cli
