/*
 * Pins how a text is split into four version numbers, written back and compared.
 */
#include "util/version.h"

#include <gtest/gtest.h>

namespace dorv::util {
namespace {

TEST(DorvVersion, ReadsNumbersBetweenAnySeparators) {
    const struct {
        const char *text, *written;
        bool complete;
    } cases[] = {
        {"v22.0.007.1", "22, 0, 7, 1", true},
        {"1.2.3.4.5", "1, 2, 3, 4", true},
        {"-5.32767", "5, 32767, 0, 0", false},
        {"1.2.32768.4", "1, 2, 0, 0", false},
        {"0.0.0.0", "", true},
        {"", "", false},
    };
    // Reused for each case, so a parse must also clear the parts left by the case before it.
    DorvVersion version;
    for (const auto& [text, written, complete] : cases) {
        EXPECT_EQ(version.parse(text), complete) << text;
        EXPECT_EQ(version.toString(), written) << text;
    }
}

TEST(DorvVersion, ComparesPartByPart) {
    // The second parts compare as numbers: 10 is above 9, though as text "1.10" would sort first.
    EXPECT_EQ(DorvVersion("1.10").compare(DorvVersion("1.9.9")), 1);
    EXPECT_EQ(DorvVersion(getUtilVersion()).compare(*createProductVersion()), -1);
    EXPECT_EQ(createFileVersion()->compare(DorvVersion(2016, 2, 16, 0)), 0);
}

}  // namespace
}  // namespace dorv::util
