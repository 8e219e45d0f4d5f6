#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "common/ReadAhead.h"
#include "common/Version.h"
#include "state/State.h"
#include "view/View.h"

namespace zr9 {

namespace detail {
// Texts joined at compile time, so that each is written once.
template <std::size_t... Sizes>
constexpr auto JoinedText(const char (&... texts)[Sizes]) {
    std::array<char, (Sizes + ...) - sizeof...(Sizes) + 1> joined{};
    auto end = joined.begin();
    ((end = std::copy_n(texts, Sizes - 1, end)), ...);
    return joined;
}
}  // namespace detail

inline constexpr char kApplicationTitle[] = "ZR9 Manager";
inline constexpr auto kMainCaptionText =
    detail::JoinedText(kApplicationTitle, "         ", kVersionText);
inline constexpr const char* kMainCaption = kMainCaptionText.data();

struct TStartupSettings {
    // The game folder used when the start folder holds the development marker "brask.dev".
    std::string DevGameFolder = "E:\\Zyrax 9";
    // How many threads read the scans' files.
    int ReadThreads = DefaultReadThreads();
};

// What the start-up may write before it reads: the one-time backups, and the removal of the
// temporary files an interrupted run left. A dry run writes and deletes nothing.
enum class TStartupWrites { BackupsAndCleanup, None };

// The game folder for `startFolder` (relative to the current folder; "" is the current
// folder): the start folder, or the development game folder when it holds the marker. An
// error names the folder that cannot be entered.
std::filesystem::path FindGameFolder(const std::filesystem::path& startFolder,
                                     const TStartupSettings& settings = {});

// Whether the folder holds the game's database, anything at its name: only such a folder is a
// game folder, where the tool may write.
bool HoldsGameDatabase(const std::filesystem::path& gameFolder);

// The start-up in `startFolder`: fixes the game folder, acts as its owner when started as root
// in another user's folder (ActAsGameFolderOwner), makes the one-time backups of the
// database and the menu script and removes stale temporary files (while it holds the game
// folder's lock; when another run holds it, that run has done both), loads the database, runs
// the four scans, reporting on the splash, and applies the settings file. False when it failed
// (no database in the folder, or an error, which it reports): the tool then ends without
// writing its settings.
bool RunStartup(TState& state, View& view, const std::filesystem::path& startFolder,
                const TStartupSettings& settings = {},
                TStartupWrites writes = TStartupWrites::BackupsAndCleanup);

}  // namespace zr9
