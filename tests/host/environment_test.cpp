/*
 * Checks that a tax number is printed in the layout its leading digits call for, and that a number
 * which does not fit is refused with nothing printed.
 */
#include "host/plugin2/standin/environment.h"

#include <gtest/gtest.h>

namespace dorv::standin {
namespace {

TEST(Environment, PrintsATaxNumberInTheLayoutOfItsState) {
    // The fifth digit must be 0 and is not printed: 9901 0 123 45671 becomes 901/123/45671, while
    // 9901 1 is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"9901012345671", "901/123/45671"},
        {"9802012345674", "02/1234/5674"},
        {"1101012345671", ""},
        {"9901112345671", ""},
        {"990101234567x", ""},
        {"9", ""},
    };
    for (const auto& [number, expected] : cases) {
        std::string printed;
        EXPECT_EQ(Environment().getDrucksteuernummer(number, printed) == 0, *expected != '\0') << number;
        EXPECT_EQ(printed, expected);
    }
}

}  // namespace
}  // namespace dorv::standin
