/*
 * A builder joins texts into one string in which a control byte marks the nesting level of each
 * separator. Areas open and close levels, while lists, pairs and triples do so by themselves.
 */
#include "util/hierarchical_string.h"

#include <gmock/gmock.h>

namespace dorv::util {
namespace {

using testing::ThrowsMessage;

/// The text with each separator shown as its level.
std::string visible(const HierarchicalStringBuilder& builder) {
    std::string text = builder.toString();
    for (char& byte : text) {
        // The bytes 0x1C to 0x1F become the digits 0 to 3.
        byte = byte < ' ' ? static_cast<char>(byte - 0x1C + '0') : byte;
    }
    return text;
}

// The pair alone gives 01k110: 0 opens the outer list, 1 the inner one, 1 ends each item, even the
// empty one, and 0 ends the area.
TEST(HierarchicalString, OpensEachListAndEndsEachItem) {
    HierarchicalStringBuilder areaFirst;
    areaFirst.addPair("k", "");
    areaFirst.addTriple("a", "b", "c");
    EXPECT_EQ(visible(areaFirst), "01k1101a1b1c10");

    HierarchicalStringBuilder valueFirst;
    EXPECT_EQ(visible(valueFirst << "a" << std::vector<std::string>{"k", "v"}), "0a01k1v10");

    HierarchicalStringBuilder emptyList;
    emptyList.addList({});
    EXPECT_EQ(visible(emptyList), "00");
}

TEST(HierarchicalString, RefusesToLeaveItsFourLevels) {
    HierarchicalStringBuilder builder;
    EXPECT_THAT([&] { builder.endArea(); },
                ThrowsMessage<std::runtime_error>("Falschbedienung. Vor Ende kein Bereich gestartet."));
    for (int i = 0; i < 3; ++i) {
        builder.beginArea();
    }
    EXPECT_THAT([&] { builder.beginArea(); },
                ThrowsMessage<std::runtime_error>("Falschbedienung. Zu viele Hierarchie-Ebenen."));
    // The refused fourth level left nothing behind, so the builder goes on at level 3.
    EXPECT_EQ(visible(builder << "x"), "0123x3");
}

}  // namespace
}  // namespace dorv::util
