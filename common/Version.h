#pragma once

// The tool's version, in one place: the number `--version` prints, and the text the windows
// show it in.
#define ZR9_VERSION "0.3i"
#define ZR9_VERSION_TEXT "Version " ZR9_VERSION " (20 Dec 2008)"

namespace zr9 {

inline constexpr char kVersion[] = ZR9_VERSION;
inline constexpr char kVersionText[] = ZR9_VERSION_TEXT;

}  // namespace zr9
