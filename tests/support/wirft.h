#pragma once

// A matcher for an exception with an exact text.
//
//     EXPECT_THAT([&] { meta.getWert("x"); }, wirft("Unbekannter Schluessel ..."));

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

namespace mirdakrules_25_0::test {

template <class Ausnahme = std::runtime_error>
auto wirft(const std::string& text) {
    return ::testing::ThrowsMessage<Ausnahme>(::testing::StrEq(text));
}

}  // namespace mirdakrules_25_0::test
