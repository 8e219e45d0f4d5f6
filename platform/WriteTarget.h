#pragma once

#include <filesystem>

namespace zr9 {

// The file that writing `path` would change, every link on the way followed as the system
// follows it; the folder `path` names must exist. A game folder may come from someone else,
// unpacked from an archive for instance, so the tool replaces, creates and deletes files only
// inside the game folder as the start-up resolved it: when the file lies outside
// `gameFolder`, this fails, naming the link and where it leads.
std::filesystem::path WriteTargetInside(const std::filesystem::path& gameFolder,
                                        const std::filesystem::path& path);

// WriteTargetInside, checked for all that a rewrite of the file needs before anything is
// written: that a regular file or nothing stands there, that the system takes its name and
// its temporary file's (CheckNameFits), that it may be replaced (CheckMayReplace) and that
// its folder takes the new file (CheckMayCreateIn).
std::filesystem::path ReplaceableFileInside(const std::filesystem::path& gameFolder,
                                            const std::filesystem::path& path);

}  // namespace zr9
