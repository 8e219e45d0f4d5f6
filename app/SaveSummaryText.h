#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/SaveSummary.h"

namespace zr9 {

// How the lines of a save's summary show what the summary holds in the game's terms.
struct TSummaryWording {
    // A name of an add-on, a folder or a profile (Windows-1252 in the summary).
    std::function<std::string(const std::string&)> Name;
    // A file as the game names it ("FrontEnd\ZR9.ds").
    std::function<std::string(const std::string&)> File;
};

// The summary told line by line, in the order the command line prints it before the tables.
std::vector<std::string> SummaryLines(const TSaveSummary& summary, const TSummaryWording& wording);

}  // namespace zr9
