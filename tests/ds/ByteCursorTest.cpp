#include "ds/ByteCursor.h"

#include <gtest/gtest.h>

#include <string>

#include "ds/ByteCodecs.h"

namespace zr9 {
namespace {

// The writer makes room ahead of small pieces a little at a time and appends long ones whole:
// pieces of every length around that room, in any order, give their bytes in order.
TEST(ByteWriter, PiecesOfEveryLengthGiveTheirBytesInOrder) {
    for (const std::size_t reserved : {std::size_t{0}, std::size_t{100}, std::size_t{1} << 16}) {
        ByteWriter out;
        out.Reserve(reserved);
        std::string expected;
        for (const std::size_t length : {1, 5, 4095, 4096, 4097, 3, 10000, 1, 0, 70000, 2}) {
            const std::string piece(length, static_cast<char>('a' + length % 26));
            if (length == 1) {
                out.Byte(static_cast<std::uint8_t>(piece[0]));
            } else {
                out.Bytes(piece);
            }
            out.ByteThenInt32(0x10, static_cast<std::int32_t>(length));
            expected += piece + '\x10' + Int32ToBytes(static_cast<std::int32_t>(length));
        }
        EXPECT_EQ(out.Data(), expected) << reserved;
        EXPECT_EQ(out.Take(), expected) << reserved;
    }
}

}  // namespace
}  // namespace zr9
