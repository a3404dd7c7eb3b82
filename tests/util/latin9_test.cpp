/*
 * Literals and code points are mapped to single Latin-9 bytes and back.
 */
#include "util/latin9.h"

#include <string>

#include <gtest/gtest.h>

namespace dorv::util::latin9 {
namespace {

TEST(Latin9, LiteralHoldsOneBytePerCharacter) {
    EXPECT_EQ("Prüfung § 4 €"_l9 + std::string("!"), "Pr\374fung \247 4 \244!");
    // Two characters plus the terminating zero.
    static_assert(sizeof("Œß"_l9) == 3);
}

TEST(Latin9, EveryByteHasItsOwnCodePointAndNoOtherIsAccepted) {
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(toByte(toCodePoint(static_cast<unsigned char>(byte))), byte);
    }
    // In Latin-9 this byte is the euro sign, so U+00A4 has no byte.
    EXPECT_EQ(toByte(0x00A4), -1);
    EXPECT_EQ(toByte(0x4E2D), -1);
}

}  // namespace
}  // namespace dorv::util::latin9
