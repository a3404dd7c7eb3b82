/*
 * Digests are computed in pieces and compared with published vectors, and two running states are
 * then ordered by their digests.
 */
#include "util/md5.h"

#include <gtest/gtest.h>

#include "util/strings.h"

namespace dorv::digest {
namespace {

std::string hex(const MD5::Digest& digest) {
    std::string text;
    // The int matches what %02x reads from a variable argument list.
    for (const int byte : digest) {
        text += util::formatString(2, "%02x", byte);
    }
    return text;
}

TEST(MD5, GivesTheVectorsOfRfc1321) {
    const std::pair<std::string_view, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, expected] : cases) {
        // Splitting the input checks that bytes are carried between calls. For the 80-byte text
        // the second half crosses the 64-byte block boundary.
        const std::size_t half = text.size() / 2;
        MD5 md5;
        md5.update(text.data(), 0, half);
        EXPECT_EQ(hex(md5.digest(text.data(), half, text.size() - half)), expected);
    }
}

// The digest of nothing starts with d4 and that of "a" with 0c, so signed bytes would reverse the
// order. Asking high again continues from its finished state and gives another value.
TEST(MD5, ComparesUnsignedAndDoesNotReset) {
    MD5 high;
    MD5 low;
    const MD5::Digest first = high.digest();
    low.digest("a", 0, 1);
    EXPECT_EQ(high.compare(low), 1);
    EXPECT_EQ(low.compare(high), -1);
    EXPECT_EQ(low.compare(low), 0);
    EXPECT_NE(high.digest(), first);
}

}  // namespace
}  // namespace dorv::digest
