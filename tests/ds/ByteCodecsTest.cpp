/*
 * Checks the number codecs in both directions against fixed byte strings: Int32ToBytes, fed by
 * SingleToBits for floats, produces them, and BytesToInt32, BytesToWord and BytesToSingle turn
 * bytes back into numbers.
 */
#include "ds/ByteCodecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zr9 {
namespace {

TEST(ByteCodecs, IntegersAreLittleEndianTwosComplement) {
    struct Case {
        std::int32_t value;
        std::string bytes;
    };
    for (const Case& c :
         {Case{-1, "\xFF\xFF\xFF\xFF"}, Case{184, std::string("\xB8\0\0\0", 4)},
          Case{std::numeric_limits<std::int32_t>::min(), std::string("\0\0\0\x80", 4)},
          Case{0x01020304, "\x04\x03\x02\x01"}}) {
        EXPECT_EQ(Int32ToBytes(c.value), c.bytes) << c.value;
        const auto* b = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
        EXPECT_EQ(BytesToInt32(b[0], b[1], b[2], b[3]), c.value) << c.value;
    }
    // The low byte comes first, and the word is unsigned: FF FF is 65535, not -1.
    EXPECT_EQ(BytesToWord(0x34, 0x12), 0x1234);
    EXPECT_EQ(BytesToWord(0xFF, 0xFF), 65535);
}

TEST(ByteCodecs, FloatsAreIeeeSinglesExceptNegativeZeroAndNan) {
    struct Case {
        float value;
        std::string bytes;
    };
    const std::string zero(4, '\0');
    for (const Case& c :
         {Case{1.0f, std::string("\0\0\x80\x3F", 4)}, Case{-2.5f, std::string("\0\0\x20\xC0", 4)},
          Case{0.5f, std::string("\0\0\0\x3F", 4)}, Case{-0.0f, zero},
          Case{std::numeric_limits<float>::quiet_NaN(), zero},
          Case{std::numeric_limits<float>::infinity(), std::string("\0\0\x80\x7F", 4)},
          Case{std::numeric_limits<float>::denorm_min(), std::string("\x01\0\0\0", 4)}}) {
        // SingleToBits gives the bits as an integer and Int32ToBytes orders them, so 1.0 goes from
        // 3F800000 to 00 00 80 3F.
        EXPECT_EQ(Int32ToBytes(SingleToBits(c.value)), c.bytes) << c.value;
    }
    EXPECT_EQ(BytesToSingle(0, 0, 0x20, 0xC0), -2.5f);
    // Reading keeps the sign that writing drops. The signbit call is needed because -0.0f compares
    // equal to 0.0f.
    EXPECT_TRUE(std::signbit(BytesToSingle(0, 0, 0, 0x80)));
}

}  // namespace
}  // namespace zr9
