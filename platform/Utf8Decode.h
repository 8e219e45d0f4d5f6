#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zr9 {

// Decodes the UTF-8 sequence that starts at `pos` and moves `pos` past it. Strict: an
// overlong form, a surrogate or a cut-off sequence gives nothing and leaves `pos` where it was.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a character of the Basic Multilingual Plane, which is all that
// the single-byte code pages the game and zip archives use hold.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace zr9
