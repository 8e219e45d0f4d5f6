#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zr9 {

// Decodes the UTF-8 sequence that starts at `pos` and moves `pos` past it. Strict: an
// overlong form, a surrogate or a cut-off sequence gives nothing and leaves `pos` where it was.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace zr9
