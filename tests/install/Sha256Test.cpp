#include "install/Sha256.h"

#include <gtest/gtest.h>

namespace zr9 {
namespace {

std::string DigestInPieces(std::string_view bytes, std::size_t piece) {
    Sha256 digest;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        digest.Add(bytes.substr(at, piece));
    }
    return digest.HexDigest();
}

// The published test messages, fed whole and in pieces that fall on either side of the 64-byte
// blocks: the digest does not depend on how the bytes arrive.
TEST(Sha256, GivesThePublishedDigestsHoweverTheBytesArrive) {
    const struct {
        std::string Bytes;
        const char* Digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65},
              std::size_t{4096 + 7}, c.Bytes.size() + 1}) {
            SCOPED_TRACE(std::to_string(c.Bytes.size()) + " bytes in pieces of " +
                         std::to_string(piece));
            EXPECT_EQ(DigestInPieces(c.Bytes, piece), c.Digest);
        }
    }
}

}  // namespace
}  // namespace zr9
