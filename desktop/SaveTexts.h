#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/SaveSummary.h"

namespace zr9 {

inline constexpr char kPreviewCaption[] = "ZR9 Manager";
// How many lines of the summary the tip of "Save all changes" gives.
inline constexpr std::size_t kSaveTipLines = 5;

// What "Preview..." shows: the summary's lines, as the command line prints them, in
// Windows-1252, with the game's names of the files and the names' control characters escaped.
std::string SavePreviewText(const TSaveSummary& summary);
// The tip of "Save all changes": what the command does (`tip`), then the first lines of what
// the save would do now, "..." when there are more.
std::string SaveCommandTip(const std::string& tip, const TSaveSummary& summary);
// The same when the save could not be planned: why it would stop.
std::string SaveCommandTipFailing(const std::string& tip, const std::string& error);

}  // namespace zr9
