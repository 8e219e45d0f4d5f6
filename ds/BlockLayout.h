#pragma once

// The block format, in which the game keeps its database, the careers and the car files:
//
//   header          33 bytes; byte 8 is the number of tables
//   each table      "NDTB" "VAEn" columns "VAId" id "VAiC" byte "VALb" length [label 0]
//     conditions    ahead of a column: "Cond" count, then for each: length, text, 0
//     each column   "NDCO" "VAEn" values "VAId" id "VALb" length [label 0]
//                   "VAiU" byte "VASM" length [text 0]
//                   "VAST" length [text 0]  "VAIC" length [text 0]  "VASC" length [text 0]
//       each value  tag (integer, float, string) and 4 bytes: the number, or a string's
//                   length with that many bytes and a 0 after it when it is not empty
//
// Counts, ids and lengths are 4 bytes, least significant first. Readers take a count or an id
// from its first two bytes and a label's or short string's length from its first byte; the
// writer refuses what those would not read back.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zr9 {

inline constexpr std::size_t kBlockTagSize = 4;
inline constexpr std::size_t kBlockFieldSize = 4;  // a count, an id or a length

inline constexpr std::size_t kBlockFileHeaderSize = 33;
inline constexpr std::size_t kBlockFileTableCountOffset = 8;  // in the header, one byte

// A run of tags and fields of fixed size, ending in the length of the short string that
// follows it (nothing when the length is 0, else its bytes and a 0).
struct TFixedPart {
    std::size_t Size;
    std::size_t StringLengthAt;
};

// The tags ahead of the fields, as the writer puts them.
inline constexpr std::string_view kCountTag = "VAEn";
inline constexpr std::string_view kIdTag = "VAId";
inline constexpr std::string_view kTableVAiCTag = "VAiC";
inline constexpr std::string_view kLabelTag = "VALb";
inline constexpr std::string_view kColumnVAiUTag = "VAiU";
inline constexpr std::string_view kColumnStringTags[] = {"VASM", "VAST", "VAIC", "VASC"};

// The fixed part of a table, from its tag to its label's length.
inline constexpr std::string_view kTableTag = "NDTB";
inline constexpr std::size_t kTableColumnCountAt = 2 * kBlockTagSize;
inline constexpr std::size_t kTableIdAt = kTableColumnCountAt + kBlockFieldSize + kBlockTagSize;
inline constexpr std::size_t kTableVAiCAt = kTableIdAt + kBlockFieldSize + kBlockTagSize;
inline constexpr TFixedPart kTableFixedPart{kTableVAiCAt + 1 + kBlockTagSize + kBlockFieldSize,
                                            kTableVAiCAt + 1 + kBlockTagSize};

inline constexpr std::string_view kConditionsTag = "Cond";
inline constexpr std::uint16_t kMaxConditions = 255;

// The fixed part of a column after its tag, to its label's length.
inline constexpr std::string_view kColumnTag = "NDCO";
inline constexpr std::size_t kColumnValueCountAt = kBlockTagSize;
inline constexpr std::size_t kColumnIdAt = kColumnValueCountAt + kBlockFieldSize + kBlockTagSize;
inline constexpr TFixedPart kColumnFixedPart{kColumnIdAt + 2 * kBlockFieldSize + kBlockTagSize,
                                             kColumnIdAt + kBlockFieldSize + kBlockTagSize};
// "VAiU" and its byte, then "VASM" and its string's length.
inline constexpr std::size_t kColumnVAiUAt = kBlockTagSize;
inline constexpr TFixedPart kColumnVAiUAndVASM{kColumnVAiUAt + 1 + kBlockTagSize + kBlockFieldSize,
                                               kColumnVAiUAt + 1 + kBlockTagSize};
// "VAST", "VAIC" and "VASC", each a tag and its string's length.
inline constexpr TFixedPart kColumnStringPart{kBlockTagSize + kBlockFieldSize, kBlockTagSize};
inline constexpr std::size_t kColumnStringsAfterVASM = 3;

inline constexpr std::uint8_t kValueTagInteger = 1;
inline constexpr std::uint8_t kValueTagFloat = 2;
inline constexpr std::uint8_t kValueTagString = 16;
// A value's tag and its 4 bytes: all of an integer or a float, the length of a string.
inline constexpr std::size_t kValueFixedSize = 1 + kBlockFieldSize;

// The format is the game's: these sizes never change.
static_assert(kTableFixedPart.Size == 33 && kTableFixedPart.StringLengthAt == 29);
static_assert(kColumnFixedPart.Size == 24 && kColumnFixedPart.StringLengthAt == 20);
static_assert(kColumnVAiUAndVASM.Size == 13 && kColumnVAiUAndVASM.StringLengthAt == 9);

}  // namespace zr9
